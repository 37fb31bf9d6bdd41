#pragma once

#include "Vantor/Game/Resources/ResourceValueEvent.h"
#include "engine/Behaviour.h"
#include "engine/content/TypeDescription.h"
#include "engine/ui/UIEvent.h"

namespace Vantor::Game::Resources {
class Resource;
}

namespace Level::Scripting {

// Shown while the level holds some of a resource: Show is invoked once when the count rises above
// 0, Hide once when it falls back to 0; changes in between invoke nothing.
class MagicIndicator : public engine::Behaviour {
 public:
  // Authored fields: Show, Hide (calls), resource.
  static void Describe(engine::TypeDescription<MagicIndicator>& d);

  void OnEnabled() override;
  void OnDisabled() override;

  bool IsShowed() const { return _isShowed; }

 private:
  void OnResourceValueEvent(const Vantor::Game::Resources::ResourceValueEvent& event);

  engine::ui::UIEvent<> Show;
  engine::ui::UIEvent<> Hide;
  const Vantor::Game::Resources::Resource* _resource = nullptr;
  bool _isShowed = false;
  bool _listening = false;
};

}  // namespace Level::Scripting
