/*
 * Turns resource events into Show and Hide calls on the change between none and some. The event is
 * only a signal: the count is read from the level, and _isShowed remembers the last call made, so
 * going 0, 3, 5, 0 invokes Show once and Hide once.
 */
#include "Game/Level/Scripting/MagicIndicator.h"

#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/Level/Level.h"
#include "Vantor/Game/Resources/Resource.h"
#include "engine/content/Registration.h"

namespace Level::Scripting {

using Vantor::Game::Resources::ResourceValueEvent;

void MagicIndicator::Describe(engine::TypeDescription<MagicIndicator>& d) {
  d.Optional("Show", &MagicIndicator::Show);
  d.Optional("Hide", &MagicIndicator::Hide);
  d.Field("resource", &MagicIndicator::_resource);
}

void MagicIndicator::OnEnabled() {
  if (_listening) return;
  Vantor::Common::Events::EventManager::Instance()->AddEventListener<ResourceValueEvent, &MagicIndicator::OnResourceValueEvent>(this);
  _listening = true;
}

void MagicIndicator::OnDisabled() {
  if (!_listening) return;
  // _isShowed is kept while disabled, so after enabling again the next event is compared with the
  // last call made.
  _listening = false;
  if (auto* bus = Vantor::Common::Events::EventManager::ExistingInstance()) {
    bus->RemoveEventListener<ResourceValueEvent, &MagicIndicator::OnResourceValueEvent>(this);
  }
}

void MagicIndicator::OnResourceValueEvent(const ResourceValueEvent&) {
  auto* level = Vantor::Game::Level::Level::ExistingInstance();
  if (!level) return;
  const int count = static_cast<int>(level->GetResourceCount(_resource));
  if (count > 0 && !_isShowed) {
    // Set before the call, so a handler that raises another resource event finds the flag already
    // up to date.
    _isShowed = true;
    Show.Invoke();
  } else if (count <= 0 && _isShowed) {
    _isShowed = false;
    Hide.Invoke();
  }
}

}  // namespace Level::Scripting

ENGINE_REGISTER_COMPONENT(Level::Scripting::MagicIndicator, "MagicIndicator")
