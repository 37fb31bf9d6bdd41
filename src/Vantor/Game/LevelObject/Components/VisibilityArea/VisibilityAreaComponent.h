#pragma once

#include <vector>

#include "Vantor/Game/LevelObject/Components/Common/Areas/AbstractAreaComponent.h"
#include "Vantor/Game/LevelObject/Components/Visibility/VisibilityComponent.h"
#include "Vantor/Game/LevelObject/Components/VisibilityArea/VisibilityAreaComponentState.h"

namespace Vantor::Game::LevelObject::Components::VisibilityArea {

// Shows or hides (by its state's effect) the objects with a visibility component on its selected
// side. It tells each such object that it covers it, and takes itself back when an object leaves
// the side, when it is switched off and when it is destroyed (destruction switches it off first).
class VisibilityAreaComponent
    : public Common::Areas::AbstractAreaComponent<VisibilityAreaComponentState, Visibility::VisibilityComponent> {
 public:
  // Authored fields: those of BaseComponent.
  static void Describe(engine::TypeDescription<VisibilityAreaComponent>& d);

  // The current state's effect (Show without one) and circles.
  VisibilityArea::VisibilityAreaEffect VisibilityAreaEffect() const;
  const std::vector<Common::Areas::Area>* areas() const { return CurrentState() ? &CurrentState()->Areas() : nullptr; }

 protected:
  void OnActivationComplete() override;
  void DeactivateCurrentState() override;
  void OnAreasChanged() override { UpdateAffectedObjects(); }

 private:
  void UpdateAffectedObjects();

  std::vector<engine::Ref<Visibility::VisibilityComponent>> _lastAffectedComponents;
};

}  // namespace Vantor::Game::LevelObject::Components::VisibilityArea
