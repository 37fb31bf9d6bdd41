#pragma once

#include <vector>

#include "Vantor/Game/LevelObject/Components/BaseComponent.h"
#include "Vantor/Game/LevelObject/Components/Common/Areas/IComponentAffectedByArea.h"
#include "Vantor/Game/LevelObject/Components/Visibility/VisibilityComponentState.h"
#include "engine/Ref.h"

namespace Vantor::Game::LevelObject::Components::VisibilityArea {
class VisibilityAreaComponent;
}

namespace Vantor::Game::LevelObject::Components::Visibility {

// Whether its level object can be seen: hidden while every visibility area covering it hides, seen
// when none covers it or any covering one shows. It only reports (VisibilityComponentEvent); the
// level's context menu refuses hidden objects, and listeners decide what is drawn.
class VisibilityComponent : public BaseComponent<VisibilityComponentState, VisibilityComponentStateType>,
                            public Common::Areas::IComponentAffectedByArea {
 public:
  using AreaComponent = VisibilityArea::VisibilityAreaComponent;

  // Authored fields: those of BaseComponent.
  static void Describe(engine::TypeDescription<VisibilityComponent>& d);

  engine::Vector3 AffectedPoint() const override { return GetSceneObject().GetTransform().Position(); }
  bool Visible() const { return _visible; }

  void AddArea(AreaComponent& area);
  void RemoveArea(AreaComponent& area);
  // The areas counted as covering it now (those still alive).
  size_t AreaCount() const;

 protected:
  void ActivateCurrentState() override { _visibilityAreas.clear(); }
  void OnActivationComplete() override {}
  void DeactivateCurrentState() override {}

 private:
  void Refresh();

  bool _visible = true;
  std::vector<engine::Ref<AreaComponent>> _visibilityAreas;
};

}  // namespace Vantor::Game::LevelObject::Components::Visibility
