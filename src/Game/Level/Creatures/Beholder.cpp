/*
 * Turns a state change into a repeated area check. The change to "Fire" fills targets once and
 * starts Stare, which then works from that list without asking IsTarget again. Both the listener
 * and the routine read the state through Firing, so leaving "Fire" ends the stare by itself.
 * _staring holds the running routine, and a new "Fire" replaces it.
 */
#include "Game/Level/Creatures/Beholder.h"

#include "Game/Level/Creatures/BeholderTarget.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "engine/SceneObject.h"
#include "engine/Vector2.h"
#include "engine/Waits.h"
#include "engine/World.h"
#include "engine/content/Registration.h"
#include "engine/content/TypeDescription.h"

namespace Level::Creatures {

using ::Vantor::Common::Events::EventManager;
using ::Vantor::Game::LevelObject::LevelObject;
using ::Vantor::Game::LevelObject::LevelObjectEvent;
using ::Vantor::Game::LevelObject::LevelObjectEventType;

void Beholder::Describe(engine::TypeDescription<Beholder>& d) { d.Field("radius", &Beholder::radius); }

void Beholder::OnFirstFrame() {
  _levelObject = engine::Ref<LevelObject>(GetSceneObject().GetComponent<LevelObject>());
  EventManager::Instance()->AddEventListener<LevelObjectEvent, &Beholder::OnLevelObjectEvent>(this);
  _listening = true;
}

void Beholder::OnDestroyed() {
  if (!_listening) return;
  _listening = false;
  if (auto* bus = EventManager::ExistingInstance()) bus->RemoveEventListener<LevelObjectEvent, &Beholder::OnLevelObjectEvent>(this);
}

bool Beholder::Firing() const { return _levelObject && _levelObject->CurrentStateName() == "Fire"; }

void Beholder::OnLevelObjectEvent(const LevelObjectEvent& event) {
  if (event.EventSubtype() != LevelObjectEventType::StateChanged || !_levelObject || event.Target() != _levelObject.Get() || !Firing()) return;
  targets.clear();
  for (BeholderTarget* target : GetSceneObject().GetWorld().FindObjectsOfType<BeholderTarget>()) {
    if (target->IsTarget()) targets.emplace_back(target);
  }
  // If "Fire" is left and entered again between two physics steps, the old stare is still waiting;
  // left running, it would catch each target a second time per step.
  if (_staring) StopRoutine(_staring);
  _staring = StartRoutine(Stare());
}

engine::Routine Beholder::Stare() {
  while (Firing()) {
    co_await engine::FixedStep();
    if (!Firing()) break;
    const engine::Vector3 eyes = GetSceneObject().GetTransform().Position();
    // Size and ref are read anew on each turn, so the loop holds even if a catch leads to targets
    // being refilled.
    for (size_t i = 0; i < targets.size(); ++i) {
      BeholderTarget* target = targets[i].Get();
      if (!target) continue;
      const engine::Vector3 at = target->GetSceneObject().GetTransform().Position();
      // Depth is ignored and the edge counts: an offset of (3, 4) is distance 5 and is caught at
      // radius 5.
      if (engine::Vector2::Distance({eyes.x, eyes.y}, {at.x, at.y}) <= radius) target->Catch();
    }
  }
  // Leaves no finished routine for the next "Fire" to stop.
  _staring = {};
}

}  // namespace Level::Creatures

ENGINE_REGISTER_COMPONENT(Level::Creatures::Beholder, "Beholder")
