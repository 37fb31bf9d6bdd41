#pragma once

#include "engine/Behaviour.h"
#include "engine/content/TypeDescription.h"

namespace Level::Scripting {

// The scene's 2D lights are meant for phones and tablets: when created on any other platform it
// switches off every 2D light of the scene; on phones and tablets it only switches itself off.
class LightsDisabler : public engine::Behaviour {
 public:
  static void Describe(engine::TypeDescription<LightsDisabler>&) {}
  void OnCreated() override;
  // The lights it switched off when created.
  int SwitchedOff() const { return _switchedOff; }

 private:
  int _switchedOff = 0;
};

}  // namespace Level::Scripting
