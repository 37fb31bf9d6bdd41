/*
 * Keeps a ledge's free flag and its goat in step with the ledge's level object. An event of that
 * object leads to Refresh, which works out IsFree, while the goat calls SetGoat on landing and, if
 * cyclic, SetFree on the ledge it left. Those two change the level object's state and leave IsFree
 * to the event that follows.
 */
#include "Game/Level/Creatures/GoatPoint.h"

#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "engine/SceneObject.h"
#include "engine/content/Registration.h"
#include "engine/content/TypeDescription.h"

namespace Level::Creatures {

using ::Vantor::Common::Events::EventManager;
using ::Vantor::Game::LevelObject::LevelObject;
using ::Vantor::Game::LevelObject::LevelObjectEvent;

void GoatPoint::Describe(engine::TypeDescription<GoatPoint>&) {}

void GoatPoint::OnEnabled() {
  _levelObject = engine::Ref<LevelObject>(GetSceneObject().GetComponent<LevelObject>());
  // The ledge's authored state already tells whether it is free, before any event.
  IsFree = InState("Free") || InState("WaitWorker");
  if (_listening) return;
  EventManager::Instance()->AddEventListener<LevelObjectEvent, &GoatPoint::OnLevelObjectEvent>(this);
  _listening = true;
}

void GoatPoint::OnDisabled() {
  if (!_listening) return;
  _listening = false;
  if (auto* bus = EventManager::ExistingInstance()) bus->RemoveEventListener<LevelObjectEvent, &GoatPoint::OnLevelObjectEvent>(this);
}

bool GoatPoint::InState(const char* state) const { return _levelObject && _levelObject->CurrentStateName() == state; }

// On a "WaitWorker" ledge the goat is just remembered; Refresh sends it off once the ledge turns
// "Occupied".
void GoatPoint::SetGoat(LevelObject* newGoat) {
  goat = engine::Ref<LevelObject>(newGoat);
  if (InState("Free")) {
    _levelObject->SetCurrentStateName("Goated");
  } else if (InState("Occupied") && goat) {
    goat->SetCurrentStateName("Jump");
  }
}

void GoatPoint::SetFree() {
  // A ledge in another state, such as "Occupied", keeps both its state and its goat.
  if (!InState("Goated")) return;
  _levelObject->SetCurrentStateName("Free");
  goat = {};
}

void GoatPoint::OnLevelObjectEvent(const LevelObjectEvent& event) {
  if (!_levelObject || event.Target() != _levelObject.Get()) return;
  Refresh();
}

void GoatPoint::Refresh() {
  IsFree = InState("Free") || InState("WaitWorker");
  if (InState("Occupied") && goat) goat->SetCurrentStateName("Jump");
}

}  // namespace Level::Creatures

ENGINE_REGISTER_COMPONENT(Level::Creatures::GoatPoint, "GoatPoint")
