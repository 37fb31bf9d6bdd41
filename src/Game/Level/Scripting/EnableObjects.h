#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/content/TypeDescription.h"

namespace Level::Scripting {

// Shows its objects one at a time, in their authored order: each EnableObject() call (from an
// animation event or a button) waits the delay and shows the next one; once all are shown a call
// does nothing.
class EnableObjects : public engine::Behaviour {
 public:
  // Authored fields: objects, delayBeforeEnable.
  static void Describe(engine::TypeDescription<EnableObjects>& d);

  void OnFirstFrame() override;
  void EnableObject();

  size_t Remaining() const { return objects.size(); }

 private:
  engine::Routine ShowNext();

  std::vector<engine::Ref<engine::SceneObject>> objects;
  float delayBeforeEnable = 0.0f;
};

}  // namespace Level::Scripting
