#pragma once

#include <string>

#include "Game/Level/Scripting/OwnStateListener.h"
#include "engine/content/TypeDescription.h"

namespace Vantor::Game::Resources {
class Resource;
}

namespace Level::Scripting {

// Pays out: when its own object enters state1 the level gains one of the resource, and the object
// moves on to state2 when one is given.
class ScriptableLevelObject : public OwnStateListener {
 public:
  // Authored fields: state1, state2, resource.
  static void Describe(engine::TypeDescription<ScriptableLevelObject>& d);

  void OnFirstFrame() override { StartListening(); }
  void OnDisabled() override { StopListening(); }

 protected:
  void OnOwnStateChanged(const std::string& stateName) override;

 private:
  std::string state1;
  std::string state2;
  const Vantor::Game::Resources::Resource* resource = nullptr;
};

}  // namespace Level::Scripting
