#pragma once

#include <cstdint>
#include <vector>

#include "Vantor/Game/LevelObject/Components/BaseComponentState.h"
#include "Vantor/Game/Resources/ResourceValue.h"

namespace Vantor::Game::LevelObject::Components::LevelResourceLimitModifier {

enum class LevelResourceLimitModifierComponentStateType : std::int32_t {
  Permanent = 0,
  OnlyWhenActive = 1,
};

// How much the level's resource limits change while (OnlyWhenActive) or once the object is in these
// states (Permanent); counts are cut toward 0 to whole numbers.
class LevelResourceLimitModifierComponentState : public BaseComponentState<LevelResourceLimitModifierComponentStateType> {
 public:
  // Authored fields: those of BaseComponentState, resourceLimitsModifiers.
  static void Describe(engine::TypeDescription<LevelResourceLimitModifierComponentState>& d);

  const std::vector<Resources::ResourceValue>& ResourceLimitsModifiers() const { return _resourceLimitsModifiers; }

 private:
  std::vector<Resources::ResourceValue> _resourceLimitsModifiers;
};

}  // namespace Vantor::Game::LevelObject::Components::LevelResourceLimitModifier
