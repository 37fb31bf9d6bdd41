#pragma once

#include <string>
#include <vector>

#include "Game/Level/Scripting/OwnStateListener.h"
#include "engine/content/TypeDescription.h"

namespace Level::Scripting {

// One object's state drives another's: when its own object enters the first state of a pair (the
// first pair listing it), the target object is set to the pair's second state.
class StateSwitcher : public OwnStateListener {
 public:
  struct StatePair {
    std::string State1;
    std::string State2;
    static void Describe(engine::TypeDescription<StatePair>& d);
  };

  // Authored fields: pairsStates, targetObject.
  static void Describe(engine::TypeDescription<StateSwitcher>& d);

  void OnFirstFrame() override { StartListening(); }
  void OnDisabled() override { StopListening(); }

 protected:
  void OnOwnStateChanged(const std::string& stateName) override;

 private:
  std::vector<StatePair> pairsStates;
  engine::Ref<Vantor::Game::LevelObject::LevelObject> targetObject;
};

}  // namespace Level::Scripting
