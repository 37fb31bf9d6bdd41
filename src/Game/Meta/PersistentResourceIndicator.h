#pragma once

#include <string>

#include "Vantor/Game/Resources/ResourceValueEvent.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
template <class T>
class TypeDescription;
namespace ui {
class Text;
}
}  // namespace engine
namespace Vantor::Game::Resources {
class Resource;
}

namespace Meta {

// Shows a profile counter as a whole number (the money, for one), again on every resource change;
// without a resource, the sum of the counters whose names contain resourceName.
class PersistentResourceIndicator : public engine::Behaviour {
 public:
  // Authored fields: resource, resourceName, text.
  static void Describe(engine::TypeDescription<PersistentResourceIndicator>& d);

  void OnCreated() override;
  void OnDestroyed() override;
  void Refresh();

 private:
  void OnResourceValueEvent(const ::Vantor::Game::Resources::ResourceValueEvent& event);

  const ::Vantor::Game::Resources::Resource* _resource = nullptr;
  std::string _resourceName;
  engine::Ref<engine::ui::Text> _text;
  bool _listening = false;
};

}  // namespace Meta
