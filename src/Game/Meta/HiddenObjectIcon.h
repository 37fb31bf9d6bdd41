#pragma once

#include "engine/Behaviour.h"
#include "engine/content/TypeDescription.h"

namespace Vantor::Game::Resources {
class Resource;
}

namespace Meta {

// The mark on a level's map button that its hidden object was found:
//
//   {"type": "HiddenObjectIcon", "objectResource": "resources/HiddenObject7"}
//
// Shown, once before its first frame, exactly when the player's counter of that object is 1 and the
// button it sits on (a parent's) is interactive.
class HiddenObjectIcon : public engine::Behaviour {
 public:
  // Authored fields: objectResource.
  static void Describe(engine::TypeDescription<HiddenObjectIcon>& d);

  void OnCreated() override;
  void OnFirstFrame() override;

  const ::Vantor::Game::Resources::Resource* objectResource = nullptr;
};

}  // namespace Meta
