#pragma once

#include <string>

#include "Vantor/Game/LevelObject/LevelObjectStatesList.h"
#include "engine/content/TypeDescription.h"

namespace Vantor::Game::LevelObject::Components {

// One authored state of a component: the level-object states in which it applies and which
// behaviour the kind runs then. Each kind derives its own state class and adds its settings.
template <class TComponentStateType>
class BaseComponentState {
 public:
  using StateTypeEnum = TComponentStateType;

  BaseComponentState() = default;
  BaseComponentState(LevelObjectStatesList levelObjectStatesList, TComponentStateType stateType)
      : _levelObjectStatesList(std::move(levelObjectStatesList)), _stateType(stateType) {}
  virtual ~BaseComponentState() = default;
  BaseComponentState(const BaseComponentState&) = default;
  BaseComponentState& operator=(const BaseComponentState&) = default;
  BaseComponentState(BaseComponentState&&) = default;
  BaseComponentState& operator=(BaseComponentState&&) = default;

  // Authored fields: levelObjectStatesList (required), stateType.
  static void Describe(engine::TypeDescription<BaseComponentState>& d) {
    d.Field("levelObjectStatesList", &BaseComponentState::_levelObjectStatesList);
    d.Optional("stateType", &BaseComponentState::_stateType);
  }

  TComponentStateType StateType() const { return _stateType; }
  const LevelObjectStatesList& LevelObjectStates() const { return _levelObjectStatesList; }
  // Exact, case-sensitive comparison of whole names.
  bool IsLevelObjectStateAffected(const std::string& stateName) const {
    return _levelObjectStatesList.Contains(stateName);
  }

 private:
  LevelObjectStatesList _levelObjectStatesList;
  TComponentStateType _stateType{};
};

}  // namespace Vantor::Game::LevelObject::Components
