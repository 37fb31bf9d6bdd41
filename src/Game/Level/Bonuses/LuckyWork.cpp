/*
 * Rolls for instant completion when the linked work component reports progress. The ability
 * counter, read at creation, decides whether it listens. A winning roll fills the work's progress;
 * a losing one removes this component from the object, so the work goes on at its normal pace.
 */
#include "Game/Level/Bonuses/LuckyWork.h"

#include "Game/Level/ActivePlayer.h"
#include "Game/Meta/MetaProfile.h"
#include "Game/Profile/KestraPlayerProfile.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/LevelObject/Components/Work/WorkComponent.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/content/Registration.h"

namespace Level::Bonuses {

using ::Vantor::Common::Events::EventManager;
using ::Vantor::Game::LevelObject::Components::Work::WorkComponentEvent;
using ::Vantor::Game::LevelObject::Components::Work::WorkComponentEventType;

void LuckyWork::Describe(engine::TypeDescription<LuckyWork>& d) {
  d.Optional("chance", &LuckyWork::chance);
  d.Optional("workComponent", &LuckyWork::workComponent);
}

void LuckyWork::OnCreated() {
  isLuckyWork = Meta::MetaCounter(LUCKY_WORK) == 1;
  if (!isLuckyWork) {
    SetEnabled(false);
    return;
  }
  EventManager::Instance()->AddEventListener<WorkComponentEvent, &LuckyWork::OnWorkEvent>(this);
  _listening = true;
}

void LuckyWork::OnDestroyed() { StopListening(); }

// Shared by OnDestroyed and the losing roll. The flag is cleared first, so the later of the two
// calls does nothing.
void LuckyWork::StopListening() {
  if (!_listening) return;
  _listening = false;
  if (auto* bus = EventManager::ExistingInstance()) bus->RemoveEventListener<WorkComponentEvent, &LuckyWork::OnWorkEvent>(this);
}

void LuckyWork::OnWorkEvent(const WorkComponentEvent& event) {
  auto* work = workComponent.Get();
  if (!work || event.Target() != work || event.EventSubtype() != WorkComponentEventType::WorkProgress) return;
  // With a chance of 20, rolls 0 to 19 win and 20 to 99 lose.
  if (engine::Random::Range(0, 100) < chance) {
    work->WorkProgress = 1.0f;
    return;
  }
  // Unsubscribing before the destroy request ensures that no further progress event reaches this
  // component. Destroy gets the component itself, not its scene object.
  StopListening();
  GetSceneObject().GetWorld().Destroy(this);
}

}  // namespace Level::Bonuses

ENGINE_REGISTER_COMPONENT(Level::Bonuses::LuckyWork, "LuckyWork")
