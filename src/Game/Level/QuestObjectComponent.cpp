/*
 * Works out whether a quest object's mark should show and announces it through ChangeStateHandler.
 * After a delay, Begin hands the object to each QuestMarkDrawer found in the world, starts
 * listening for state changes and makes the first announcement. Later ones follow a change of the
 * object's state or of isActive.
 */
#include "Game/Level/QuestObjectComponent.h"

#include <algorithm>

#include "Game/Level/QuestMarkDrawer.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "engine/Waits.h"
#include "engine/World.h"
#include "engine/content/Registration.h"

namespace Level {

using ::Vantor::Common::Events::EventManager;
using ::Vantor::Game::LevelObject::LevelObjectEvent;
using ::Vantor::Game::LevelObject::LevelObjectEventType;

void QuestObjectComponent::Describe(engine::TypeDescription<QuestObjectComponent>& d) {
  d.Optional("hideInStates", &QuestObjectComponent::hideInStates);
  d.Optional("offset", &QuestObjectComponent::offset);
  d.Optional("isQuestionMark", &QuestObjectComponent::isQuestionMark);
  d.Optional("isActive", &QuestObjectComponent::isActive);
}

void QuestObjectComponent::OnFirstFrame() { StartRoutine(Begin()); }

engine::Routine QuestObjectComponent::Begin() {
  co_await engine::RealSeconds(StartDelay);
  // If the component was disabled during the wait, it gives up before any drawer or the bus hears
  // of it.
  if (!Enabled()) co_return;
  levelObject = GetSceneObject().GetComponent<::Vantor::Game::LevelObject::LevelObject>();
  // Comes before Announce, so a drawer that subscribes in AddToList also hears the first
  // visibility.
  for (QuestMarkDrawer* drawer : GetSceneObject().GetWorld().FindObjectsOfType<QuestMarkDrawer>()) drawer->AddToList(*this);
  if (!_listening) {
    EventManager::Instance()->AddEventListener<LevelObjectEvent, &QuestObjectComponent::OnLevelObjectEvent>(this);
    _listening = true;
  }
  Announce();
}

bool QuestObjectComponent::Visible() const {
  const auto* object = levelObject.Get();
  const std::string state = object ? object->CurrentStateName() : std::string();
  // Both conditions must hold: an active object is still hidden while its state is in
  // hideInStates, and an inactive one is hidden in every state.
  return isActive && std::find(hideInStates.begin(), hideInStates.end(), state) == hideInStates.end();
}

void QuestObjectComponent::Announce() { ChangeStateHandler.Raise(*this, Visible()); }

void QuestObjectComponent::SetIsActive(bool active) {
  // Setting the same value again raises nothing.
  if (isActive == active) return;
  isActive = active;
  Announce();
}

void QuestObjectComponent::OnLevelObjectEvent(const LevelObjectEvent& event) {
  if (event.EventSubtype() == LevelObjectEventType::StateChanged && levelObject && event.Target() == levelObject.Get()) {
    Announce();
  }
}

void QuestObjectComponent::OnDestroyed() {
  // False when Begin never got as far as registering.
  if (_listening) {
    _listening = false;
    if (auto* bus = EventManager::ExistingInstance()) {
      bus->RemoveEventListener<LevelObjectEvent, &QuestObjectComponent::OnLevelObjectEvent>(this);
    }
  }
  // Runs even if Begin gave up early, so Remove can be called on a drawer that was never given
  // this object.
  for (QuestMarkDrawer* drawer : GetSceneObject().GetWorld().FindObjectsOfType<QuestMarkDrawer>(true)) drawer->Remove(*this);
}

}  // namespace Level

ENGINE_REGISTER_COMPONENT(Level::QuestObjectComponent, "QuestObjectComponent")
