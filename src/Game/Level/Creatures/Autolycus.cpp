/*
 * Runs a timed cast as a routine started by a state change. The first frame finds the level object
 * and subscribes to level object events; a change to "Idle" starts Cast, which sleeps twice and
 * may set a new state in between. Because the state can change during the first sleep, Cast reads
 * it again afterwards instead of relying on what started it. The subscription ends in OnDestroyed.
 */
#include "Game/Level/Creatures/Autolycus.h"

#include <string>

#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/Bonuses/Bonus.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Waits.h"
#include "engine/content/ReadContext.h"
#include "engine/content/Registration.h"
#include "engine/content/TypeDescription.h"

namespace Level::Creatures {

using ::Vantor::Common::Events::EventManager;
using ::Vantor::Game::LevelObject::LevelObject;
using ::Vantor::Game::LevelObject::LevelObjectEvent;
using ::Vantor::Game::LevelObject::LevelObjectEventType;

void Autolycus::Describe(engine::TypeDescription<Autolycus>& d) {
  d.Field("idleTime", &Autolycus::idleTime);
  d.Field("startCastTime", &Autolycus::startCastTime);
  d.Field("bonuses", &Autolycus::bonuses);
  d.Check([](const Autolycus& thief, const engine::ReadContext& where) {
    if (thief.bonuses.size() != BonusCount) {
      where.At("bonuses").Error("the thief needs exactly 3 bonuses, not " + std::to_string(thief.bonuses.size()));
    }
  });
}

void Autolycus::OnFirstFrame() {
  _levelObject = engine::Ref<LevelObject>(GetSceneObject().GetComponent<LevelObject>());
  EventManager::Instance()->AddEventListener<LevelObjectEvent, &Autolycus::OnLevelObjectEvent>(this);
  _listening = true;
}

void Autolycus::OnDestroyed() {
  if (!_listening) return;
  _listening = false;
  if (auto* bus = EventManager::ExistingInstance()) bus->RemoveEventListener<LevelObjectEvent, &Autolycus::OnLevelObjectEvent>(this);
}

// False without a level object, so a true result also means _levelObject can be used.
bool Autolycus::InState(const char* state) const { return _levelObject && _levelObject->CurrentStateName() == state; }

void Autolycus::OnLevelObjectEvent(const LevelObjectEvent& event) {
  if (event.EventSubtype() != LevelObjectEventType::StateChanged || !_levelObject || event.Target() != _levelObject.Get()) return;
  if (InState("Idle")) StartRoutine(Cast());
}

engine::Routine Autolycus::Cast() {
  co_await engine::Seconds(idleTime);
  // The upper bound is left out, so Range(1, 4) gives 1, 2 or 3. The draw comes before the idle
  // check and uses up a random number even when no cast state is shown.
  const int k = engine::Random::Range(1, BonusCount + 1);
  if (InState("Idle")) _levelObject->SetCurrentStateName("Cast" + std::to_string(k));
  co_await engine::Seconds(startCastTime);
  // k counts from 1, so k = 3 casts bonuses[2]. With two entries, or a null third one, the routine
  // warns and ends here.
  if (k < 1 || k > static_cast<int>(bonuses.size()) || !bonuses[static_cast<size_t>(k - 1)]) {
    engine::Log::Warning(GetSceneObject().Name() + ": the thief has no bonus number " + std::to_string(k) + " to cast");
    co_return;
  }
  bonuses[static_cast<size_t>(k - 1)]->Activate();
}

}  // namespace Level::Creatures

ENGINE_REGISTER_COMPONENT(Level::Creatures::Autolycus, "Autolycus")
