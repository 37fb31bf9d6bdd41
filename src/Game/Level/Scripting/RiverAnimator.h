#pragma once

#include <vector>

#include "Vantor/Game/Resources/ResourceValueEvent.h"
#include "engine/Behaviour.h"
#include "engine/content/TypeDescription.h"

namespace Vantor::Game::Resources {
class Resource;
}

namespace Level::Scripting {

// A river that fills branch by branch: a change of river resource i starts flow i + 1, a counter
// that grows by flowSpeed every physics step until it reaches 1 and is written to the material
// float "_Flow<i + 1>". Without a river shader the flow shows as the alpha of the child named
// "Flow<i + 1>", when there is one. Disabled, every flow goes back to 0.
class RiverAnimator : public engine::Behaviour {
 public:
  // Authored fields: flowSpeed, riverResources.
  static void Describe(engine::TypeDescription<RiverAnimator>& d);

  void OnEnabled() override;
  void OnDisabled() override;
  void OnFixedStep() override;

  float Flow(int index) const { return index >= 1 && index <= static_cast<int>(_flows.size()) ? _flows[index - 1] : 0.0f; }

 private:
  void OnResourceValueEvent(const Vantor::Game::Resources::ResourceValueEvent& event);
  void Write(int index, float value);

  float flowSpeed = 0.02f;
  std::vector<const Vantor::Game::Resources::Resource*> riverResources;
  std::vector<float> _flows;
  std::vector<bool> _flowing;
  bool _listening = false;
};

}  // namespace Level::Scripting
