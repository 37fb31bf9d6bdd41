/*
 * Links an object's state to a bonus in both directions. The inherited listener reports the state
 * that activates the bonus, and a second subscription, to bonus events, reports its end and resets
 * the state. Each subscription has its own flag.
 */
#include "Game/Level/Scripting/Sandglass.h"

#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/Bonuses/Bonus.h"
#include "engine/content/Registration.h"

namespace Level::Scripting {

using Vantor::Game::Bonuses::BonusEvent;

void Sandglass::Describe(engine::TypeDescription<Sandglass>& d) {
  d.Field("sandglassBonus", &Sandglass::sandglassBonus);
  d.Field("targetState", &Sandglass::targetState);
}

void Sandglass::OnFirstFrame() {
  StartListening();
  if (_listeningBonus) return;
  Vantor::Common::Events::EventManager::Instance()->AddEventListener<BonusEvent, &Sandglass::OnBonusEvent>(this);
  _listeningBonus = true;
}

void Sandglass::OnDestroyed() {
  // This override replaces the base version, so the state subscription has to be ended by calling
  // it explicitly.
  OwnStateListener::OnDestroyed();
  if (!_listeningBonus) return;
  _listeningBonus = false;
  if (auto* bus = Vantor::Common::Events::EventManager::ExistingInstance()) {
    bus->RemoveEventListener<BonusEvent, &Sandglass::OnBonusEvent>(this);
  }
}

void Sandglass::OnOwnStateChanged(const std::string& stateName) {
  if (stateName == targetState && sandglassBonus) sandglassBonus->Activate();
}

void Sandglass::OnBonusEvent(const BonusEvent& event) {
  // Bonus events are not limited to this bonus, so the target is compared as well.
  if (event.EventSubtype() == Vantor::Game::Bonuses::BonusEventType::Deactivated && event.Target() == sandglassBonus) {
    SetState(OwnLevelObject(), "Idle");
  }
}

}  // namespace Level::Scripting

ENGINE_REGISTER_COMPONENT(Level::Scripting::Sandglass, "Sandglass")
