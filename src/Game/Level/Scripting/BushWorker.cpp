/*
 * Counts activations of one bonus and changes its level object's state once there have been
 * enough. It listens on the event bus from its first frame until it is destroyed.
 */
#include "Game/Level/Scripting/BushWorker.h"

#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/Bonuses/Bonus.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "engine/SceneObject.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Registration.h"

namespace Level::Scripting {

using Vantor::Game::Bonuses::BonusEvent;

void BushWorker::Describe(engine::TypeDescription<BushWorker>& d) {
  d.Field("numInQueue", &BushWorker::numInQueue);
  d.Optional("particlesPrefab", &BushWorker::particlesPrefab);
  d.Field("tavessaBonus", &BushWorker::tavessaBonus);
}

void BushWorker::OnFirstFrame() {
  // The flag prevents a second subscription, which could count one use twice.
  if (_listening) return;
  Vantor::Common::Events::EventManager::Instance()->AddEventListener<BonusEvent, &BushWorker::OnBonusEvent>(this);
  _listening = true;
}

void BushWorker::OnDestroyed() {
  if (!_listening) return;
  _listening = false;
  if (auto* bus = Vantor::Common::Events::EventManager::ExistingInstance()) bus->RemoveEventListener<BonusEvent, &BushWorker::OnBonusEvent>(this);
}

void BushWorker::OnBonusEvent(const BonusEvent& event) {
  if (event.EventSubtype() != Vantor::Game::Bonuses::BonusEventType::Activated || event.Target() != tavessaBonus) return;
  // The count is not reset. With numInQueue at 3, uses one and two are just counted, and use three
  // goes on to the lines below.
  ++bonusUsedCount;
  if (bonusUsedCount < numInQueue) return;
  // Created without a parent, at the bush's position, so the particles do not hang on the bush
  // itself.
  if (particlesPrefab) engine::Instantiate(*particlesPrefab, nullptr, GetSceneObject().GetTransform().Position());
  if (auto* own = GetSceneObject().GetComponent<Vantor::Game::LevelObject::LevelObject>()) own->SetCurrentStateName("Finish");
}

}  // namespace Level::Scripting

ENGINE_REGISTER_COMPONENT(Level::Scripting::BushWorker, "BushWorker")
