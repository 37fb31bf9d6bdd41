/*
 * Restores a set of containers each time its bonus is activated. Enabling takes a hidden copy of
 * each container, and the bonus handler pairs containers and copies by index, so both lists must
 * keep the same order.
 */
#include "Game/Level/Scripting/ContainerController.h"

#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/Bonuses/Bonus.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Registration.h"

namespace Level::Scripting {

using Vantor::Game::Bonuses::BonusEvent;

void ContainerController::Describe(engine::TypeDescription<ContainerController>& d) {
  d.Field("containers", &ContainerController::containers);
  d.Field("bonus", &ContainerController::bonus);
  d.Field("initialState", &ContainerController::initialState);
}

void ContainerController::OnEnabled() {
  _copies.clear();
  for (const auto& container : containers) {
    engine::SceneObject* original = container.Get();
    engine::SceneObject* copy = original ? engine::Instantiate(*original) : nullptr;
    if (copy) copy->SetActive(false);
    // A missing container still gets an empty slot, otherwise the copies after it would belong to
    // the wrong containers.
    _copies.emplace_back(copy);
  }
  if (_listening) return;
  Vantor::Common::Events::EventManager::Instance()->AddEventListener<BonusEvent, &ContainerController::OnBonusEvent>(this);
  _listening = true;
}

void ContainerController::OnDisabled() {
  if (!_listening) return;
  _listening = false;
  if (auto* bus = Vantor::Common::Events::EventManager::ExistingInstance()) {
    bus->RemoveEventListener<BonusEvent, &ContainerController::OnBonusEvent>(this);
  }
}

void ContainerController::OnBonusEvent(const BonusEvent& event) {
  if (event.EventSubtype() != Vantor::Game::Bonuses::BonusEventType::Activated || event.Target() != bonus) return;
  for (size_t i = 0; i < containers.size() && i < _copies.size(); ++i) {
    // A container that still exists is reset in place, without a new copy.
    if (engine::SceneObject* container = containers[i].Get()) {
      if (auto* levelObject = container->GetComponent<Vantor::Game::LevelObject::LevelObject>()) {
        levelObject->SetCurrentStateName(initialState);
      }
      continue;
    }
    engine::SceneObject* hidden = _copies[i].Get();
    if (!hidden) continue;
    // The hidden copy is itself copied rather than used up, so the container can be replaced again
    // after a later loss.
    engine::SceneObject* replacement = engine::Instantiate(*hidden);
    if (!replacement) continue;
    replacement->SetActive(true);
    // Stored in the list so that the next activation finds the replacement and resets it instead
    // of making another.
    containers[i] = replacement;
  }
}

}  // namespace Level::Scripting

ENGINE_REGISTER_COMPONENT(Level::Scripting::ContainerController, "ContainerController")
