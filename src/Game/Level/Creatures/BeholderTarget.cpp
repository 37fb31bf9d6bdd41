/*
 * Decides whether an object can be caught and carries the catch through in two stages. Beholder
 * filters with IsTarget first; Catch itself tests just the shields, then changes the state,
 * cancels orders and slows the agent. DoStone is registered by name so that content can call it,
 * and makes the final swap for a stone. The shield flags are set apart from this: isShield by
 * bonus events, isLuckyShield once on the first frame.
 */
#include "Game/Level/Creatures/BeholderTarget.h"

#include <algorithm>

#include "Game/Level/ActivePlayer.h"
#include "Vantor/Game/Bonuses/Bonus.h"
#include "Vantor/Game/Bonuses/BonusEvent.h"
#include "Vantor/Game/LevelObject/Components/Runner/RunnerComponent.h"
#include "Vantor/Game/LevelObject/Components/Work/WorkComponent.h"
#include "Vantor/Game/LevelObject/Components/Worker/WorkerComponent.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "Vantor/Game/NavGraph/NavGraphAgent.h"
#include "Vantor/Game/TaskManagement/TaskInQueue.h"
#include "Vantor/Game/TaskManagement/TaskManager.h"
#include "engine/Log.h"
#include "engine/Methods.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Registration.h"
#include "engine/content/Template.h"
#include "engine/content/TypeDescription.h"
#include "engine/physics/CircleCollider2D.h"

namespace Level::Creatures {

using ::Vantor::Game::Bonuses::BonusEvent;
using ::Vantor::Game::Bonuses::BonusEventType;
using ::Vantor::Game::LevelObject::LevelObject;
using ::Vantor::Game::LevelObject::Components::Work::WorkComponent;
using ::Vantor::Game::LevelObject::Components::Worker::WorkerComponent;
using ::Vantor::Game::TaskManagement::TaskInQueue;
using ::Vantor::Game::TaskManagement::TaskManager;

engine::Callbacks<> BeholderTarget::TargetCaugthHandler;

// Only states and catchedState must be authored. At the default LUCKY_CHANCE of 0 the lucky shield
// stops nothing, as no draw from 0 to 99 is below 0.
void BeholderTarget::Describe(engine::TypeDescription<BeholderTarget>& d) {
  d.Optional("LUCKY_CHANCE", &BeholderTarget::LUCKY_CHANCE);
  d.Optional("isNotTarget", &BeholderTarget::isNotTarget);
  d.Field("states", &BeholderTarget::states);
  d.Field("catchedState", &BeholderTarget::catchedState);
  d.Optional("shieldBonus", &BeholderTarget::shieldBonus);
  d.Optional("circleCollider", &BeholderTarget::circleCollider);
  d.Optional("stonePrefab", &BeholderTarget::stonePrefab);
}

void BeholderTarget::OnEnabled() { _bonuses.Listen(this, &BeholderTarget::OnBonusEvent); }

void BeholderTarget::OnFirstFrame() {
  // A RunnerComponent decides isWorker; CancelWork does not use the flag and looks for a
  // WorkerComponent.
  isWorker = GetSceneObject().GetComponent<::Vantor::Game::LevelObject::Components::Runner::RunnerComponent>() != nullptr;
  isLuckyShield = ActivePlayerFlag(LUCKY_SHIELD);
}

void BeholderTarget::OnDestroyed() { _bonuses.Stop(); }

void BeholderTarget::OnBonusEvent(const BonusEvent& event) {
  // An event of shieldBonus with a subtype other than Activated drops the shield.
  if (shieldBonus && event.Target() == shieldBonus) isShield = event.EventSubtype() == BonusEventType::Activated;
}

bool BeholderTarget::IsTarget() const {
  const auto* object = GetSceneObject().GetComponent<LevelObject>();
  // Objects already due to be destroyed are ruled out, as the world search may still find them.
  if (!object || isNotTarget || DestroyRequested() || GetSceneObject().DestroyRequested()) return false;
  return std::find(states.begin(), states.end(), object->CurrentStateName()) != states.end();
}

void BeholderTarget::Catch() {
  if (isShield) {
    engine::Log::Message("SHIELD!");
    return;
  }
  // The test runs left to right, so a random number is drawn just for a lucky player without an
  // active shield. With LUCKY_CHANCE 30, draws 0 to 29 escape and 30 to 99 do not.
  if (isLuckyShield && engine::Random::Range(0, 100) < LUCKY_CHANCE) {
    engine::Log::Message("SHIELD!");
    return;
  }
  if (auto* object = GetSceneObject().GetComponent<LevelObject>()) object->SetCurrentStateName(catchedState);
  CancelWork();
  if (auto* agent = GetSceneObject().GetComponent<::Vantor::Game::NavGraph::NavGraphAgent>()) agent->SetSpeed(CaughtSpeed);
}

// A caught worker leaves every order it had a hand in.
void BeholderTarget::CancelWork() {
  auto* worker = GetSceneObject().GetComponent<WorkerComponent>();
  auto* manager = TaskManager::ExistingInstance();
  if (!worker || !manager) return;
  // May be null, which matches nothing below because queued is not null by then.
  const TaskInQueue* own = worker->CurrentTask();
  for (WorkComponent* work : GetSceneObject().GetWorld().FindObjectsOfType<WorkComponent>()) {
    TaskInQueue* queued = work->CurrentTask();
    if (!queued) continue;
    const auto& workers = queued->Workers();
    // Being listed on an order counts even if this worker's current task is another one. The order
    // is cancelled as a whole, for the other workers on it too.
    const bool listed = std::any_of(workers.begin(), workers.end(), [worker](const auto& ref) { return ref.Get() == worker; });
    if (queued == own || listed) manager->CancelTask(*queued);
  }
}

void BeholderTarget::DoStone() {
  // A second call before the object is gone would raise the callback and place a stone again.
  if (DestroyRequested() || GetSceneObject().DestroyRequested()) return;
  if (circleCollider) circleCollider->SetEnabled(false);
  TargetCaugthHandler.Raise();
  if (stonePrefab) engine::Instantiate(*stonePrefab, nullptr, GetSceneObject().GetTransform().Position());
  GetSceneObject().GetWorld().Destroy(&GetSceneObject());
}

}  // namespace Level::Creatures

ENGINE_REGISTER_COMPONENT(Level::Creatures::BeholderTarget, "BeholderTarget")
ENGINE_REGISTER_METHOD(Level::Creatures::BeholderTarget, "DoStone", &Level::Creatures::BeholderTarget::DoStone)
