#pragma once

#include "engine/Behaviour.h"
#include "engine/content/TypeDescription.h"

namespace Level::Scripting {

// F11 turns the grade of the scene's camera (its post-processing) on and off, each time the key
// goes down.
class SwitchPostProcessing : public engine::Behaviour {
 public:
  static void Describe(engine::TypeDescription<SwitchPostProcessing>&) {}
  void OnFrame() override;
};

}  // namespace Level::Scripting
