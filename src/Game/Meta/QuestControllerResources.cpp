/*
 * Turns the running total of one resource into gains for a quest by comparing each reported amount
 * with the last one, held in oldCount. It listens from the first frame until it is destroyed, so
 * it stays registered while disabled.
 */
#include "Game/Meta/QuestControllerResources.h"

#include "Game/Meta/QuestTable.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/Level/Level.h"
#include "Vantor/Game/Resources/Resource.h"
#include "Vantor/Game/Resources/ResourceValue.h"
#include "engine/content/Registration.h"

namespace Meta {

using ::Vantor::Common::Events::EventManager;
using ::Vantor::Game::Resources::ResourceValueEvent;
using ::Vantor::Game::Resources::ResourceValueEventType;

void QuestControllerResources::Describe(engine::TypeDescription<QuestControllerResources>& d) {
  d.Field("quest", &QuestControllerResources::quest);
  d.Field("targetResource", &QuestControllerResources::targetResource);
}

void QuestControllerResources::OnFirstFrame() {
  // Takes the amount already held as the baseline, so the starting stock is not counted as a gain.
  if (auto* level = ::Vantor::Game::Level::Level::ExistingInstance()) {
    oldCount = static_cast<int>(level->GetResourceCount(targetResource));
  }
  if (_listening) return;
  _listening = true;
  EventManager::Instance()->AddEventListener<ResourceValueEvent, &QuestControllerResources::OnResourceValueEvent>(this);
}

void QuestControllerResources::OnDestroyed() {
  if (!_listening) return;
  _listening = false;
  if (auto* bus = EventManager::ExistingInstance()) {
    bus->RemoveEventListener<ResourceValueEvent, &QuestControllerResources::OnResourceValueEvent>(this);
  }
}

void QuestControllerResources::OnResourceValueEvent(const ResourceValueEvent& event) {
  if (!quest || event.EventSubtype() != ResourceValueEventType::ResourceValueChanged || !event.Target()) return;
  if (event.Target()->Resource() != targetResource) return;
  const int amount = static_cast<int>(event.Target()->Count());
  const int delta = amount - oldCount;
  if (delta > 0) quest->AddCount(delta);
  // Falls are recorded too: from 10 to 15 counts 5, down to 8 counts nothing, then up to 12 counts
  // 4, measured from 8.
  oldCount = amount;
}

}  // namespace Meta

ENGINE_REGISTER_COMPONENT(Meta::QuestControllerResources, "QuestControllerResources")
