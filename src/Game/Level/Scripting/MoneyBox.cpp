/*
 * Makes a set of objects at their spawn points when a level object enters the state "Final". The
 * watched object is either its own, heard through the base listener, or another one, heard through
 * a subscription held here. Both paths end in OnOwnStateChanged, which does the spawning.
 */
#include "Game/Level/Scripting/MoneyBox.h"

#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "engine/Log.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Registration.h"

namespace Level::Scripting {

void SpawnablePrefab::Describe(engine::TypeDescription<SpawnablePrefab>& d) {
  d.Field("prefab", &SpawnablePrefab::Prefab);
  d.Field("spawnPoint", &SpawnablePrefab::SpawnPoint);
  d.Optional("state", &SpawnablePrefab::State);
}

void MoneyBox::Describe(engine::TypeDescription<MoneyBox>& d) {
  d.Field("spawnablePrefabs", &MoneyBox::spawnablePrefabs);
  d.Optional("particles", &MoneyBox::particles);
  d.Optional("levelObject", &MoneyBox::levelObject);
}

void MoneyBox::OnFirstFrame() {
  Vantor::Game::LevelObject::LevelObject* watched = levelObject.Get();
  // An unset levelObject means the component's own. Naming its own object explicitly takes the
  // same path, so a change is never handled through both.
  if (!watched || watched == GetSceneObject().GetComponent<Vantor::Game::LevelObject::LevelObject>()) {
    StartListening();
    return;
  }
  if (_listeningOther) return;
  Vantor::Common::Events::EventManager::Instance()->AddEventListener<Vantor::Game::LevelObject::LevelObjectEvent, &MoneyBox::OnOtherEvent>(this);
  _listeningOther = true;
}

void MoneyBox::OnDisabled() {
  StopListening();
  // The base listener is stopped in either case; the rest applies only when another object was
  // being watched.
  if (!_listeningOther) return;
  _listeningOther = false;
  if (auto* bus = Vantor::Common::Events::EventManager::ExistingInstance()) {
    bus->RemoveEventListener<Vantor::Game::LevelObject::LevelObjectEvent, &MoneyBox::OnOtherEvent>(this);
  }
}

void MoneyBox::OnOtherEvent(const Vantor::Game::LevelObject::LevelObjectEvent& event) {
  Vantor::Game::LevelObject::LevelObject* watched = levelObject.Get();
  // Passes only state changes of the watched object; an empty reference matches nothing.
  if (!watched || event.Target() != watched ||
      event.EventSubtype() != Vantor::Game::LevelObject::LevelObjectEventType::StateChanged) {
    return;
  }
  // From here the other object's state is treated just as if it were the component's own.
  OnOwnStateChanged(watched->CurrentStateName());
}

void MoneyBox::OnOwnStateChanged(const std::string& stateName) {
  // No record is kept of having spawned, so each reported change to "Final" makes the whole set
  // again.
  if (stateName != "Final") return;
  for (const SpawnablePrefab& spawnable : spawnablePrefabs) {
    engine::SceneObject* point = spawnable.SpawnPoint.Get();
    if (!spawnable.Prefab || !point) {
      // Nothing to make, or nowhere to put it: this one is left out, the others still come.
      engine::Log::Message("MoneyBox on " + GetSceneObject().Name() + ": a spawnable without a template or spawn point is skipped");
      continue;
    }
    engine::SceneObject* made = engine::Instantiate(*spawnable.Prefab, nullptr, point->GetTransform().Position());
    // When nothing was made, the particles and the state are left out too, as both need the new
    // object.
    if (!made) continue;
    // The particles are optional and appear where the new object stands, once for each object
    // made.
    if (particles) engine::Instantiate(*particles, nullptr, made->GetTransform().Position());
    // An empty State leaves the new object in whatever state it starts with.
    if (!spawnable.State.empty()) SetState(made->GetComponent<Vantor::Game::LevelObject::LevelObject>(), spawnable.State);
  }
}

}  // namespace Level::Scripting

ENGINE_REGISTER_RECORD(Level::Scripting::SpawnablePrefab, "SpawnablePrefab")
ENGINE_REGISTER_COMPONENT(Level::Scripting::MoneyBox, "MoneyBox")
