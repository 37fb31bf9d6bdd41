/*
 * Keeps a text in step with a value from the active profile. OnCreated subscribes to
 * ResourceValueEvent and draws the first value; later events lead to Refresh, which reads the
 * profile anew, so no count is cached here. OnDestroyed takes the listener off the bus, which
 * would otherwise be left with a destroyed object.
 */
#include "Game/Meta/PersistentResourceIndicator.h"

#include "Game/Meta/MetaProfile.h"
#include "Game/Profile/KestraPlayerProfile.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/Resources/Resource.h"
#include "engine/content/Registration.h"
#include "engine/ui/Text.h"

namespace Meta {

using ::Vantor::Common::Events::EventManager;
using ::Vantor::Game::Resources::ResourceValueEvent;

void PersistentResourceIndicator::Describe(engine::TypeDescription<PersistentResourceIndicator>& d) {
  d.Optional("resource", &PersistentResourceIndicator::_resource);
  d.Optional("resourceName", &PersistentResourceIndicator::_resourceName);
  d.Optional("text", &PersistentResourceIndicator::_text);
}

void PersistentResourceIndicator::OnCreated() {
  EventManager::Instance()->AddEventListener<ResourceValueEvent, &PersistentResourceIndicator::OnResourceValueEvent>(this);
  _listening = true;
  // The first value is drawn without waiting for an event.
  Refresh();
}

void PersistentResourceIndicator::OnDestroyed() {
  if (!_listening) return;
  _listening = false;
  if (auto* bus = EventManager::ExistingInstance()) {
    bus->RemoveEventListener<ResourceValueEvent, &PersistentResourceIndicator::OnResourceValueEvent>(this);
  }
}

// The event's content is ignored, since the shown sum may depend on several counters.
void PersistentResourceIndicator::OnResourceValueEvent(const ResourceValueEvent&) { Refresh(); }

void PersistentResourceIndicator::Refresh() {
  auto* text = _text.Get();
  if (!text) return;
  // A set _resource takes precedence over _resourceName.
  if (_resource) {
    text->SetText(std::to_string(MetaCounter(_resource->Name())));
    return;
  }
  const auto* profile = ActiveMetaProfile();
  // With HiddenObject2 and HiddenObject7 at 1 each, the name "HiddenObject" shows 2; without a
  // profile the text is 0.
  text->SetText(std::to_string(profile ? profile->GetPersistentResourcesCount(_resourceName) : 0));
}

}  // namespace Meta

ENGINE_REGISTER_COMPONENT(Meta::PersistentResourceIndicator, "PersistentResourceIndicator")
