#pragma once

#include <vector>

#include "Game/Level/ContextMenu/IBlockedPathDisplay.h"
#include "Vantor/Game/NavGraph/PathStack.h"
#include "Vantor/Utils/Cache/CachablePrefab.h"
#include "Vantor/Utils/Singleton/SceneSingleton.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Vector2.h"
#include "engine/content/TypeDescription.h"

namespace Vantor::Game::LevelObject::Components::Work {
class WorkComponent;
}
namespace Vantor::Game::NavGraph {
class NavGraphPoint;
}

namespace Level {

// Shows the player why an object cannot be reached: a trail of dots walks from the base along the
// route to the object, free dots up to the first obstacle, a cross on it and blocked dots beyond,
// then the dots go again one by one. One route at a time; a new one replaces the old.
class BlockedPathDrawer : public Vantor::Utils::Singleton::SceneSingleton<BlockedPathDrawer>,
                          public ContextMenu::IBlockedPathDisplay {
 public:
  enum class IconKind { Free, Cross, Blocked };

  // The walker's pace: this far along the route per step, one step per StepSeconds.
  static constexpr float StepLength = 0.5f;
  static constexpr float StepSeconds = 0.02f;

  // Authored fields: blockedIcon, crossIcon, freeIcon (all required).
  static void Describe(engine::TypeDescription<BlockedPathDrawer>& d);

  void Init() override {}
  void OnDestroyed() override;

  // Draws the route from the base point to the object's nearest free work point. Nothing is drawn
  // without a work component or base point, or when the object has no free work point.
  void Show(Vantor::Game::LevelObject::Components::Work::WorkComponent* workComponent,
            Vantor::Game::NavGraph::NavGraphPoint* basePoint) override;

  // The icons now placed, oldest first.
  std::vector<IconKind> IconKinds() const;
  std::vector<engine::SceneObject*> Icons() const;

 private:
  struct PlacedIcon {
    engine::Ref<engine::SceneObject> icon;
    IconKind kind;
  };

  engine::Routine Draw(engine::Ref<Vantor::Game::LevelObject::Components::Work::WorkComponent> workComponent,
                       engine::Ref<Vantor::Game::NavGraph::NavGraphPoint> basePoint);
  void PlaceIcon(engine::Vector2 position, IconKind kind);
  void FreeIcon(const PlacedIcon& placed) const;
  void ClearIcons();
  Vantor::Utils::Cache::CachablePrefab* TemplateOf(IconKind kind) const;

  engine::Ref<Vantor::Utils::Cache::CachablePrefab> _blockedIcon;
  engine::Ref<Vantor::Utils::Cache::CachablePrefab> _crossIcon;
  engine::Ref<Vantor::Utils::Cache::CachablePrefab> _freeIcon;
  std::vector<PlacedIcon> _points;
  engine::RoutineHandle _pointsCoroutine;
  Vantor::Game::NavGraph::PathStack _pathStack;
};

}  // namespace Level
