#include "Game/Level/Autoplay/AutoplayStrategy.h"

#include <algorithm>
#include <string>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "Game/Level/Creatures/ChessPawn.h"
#include "Game/Level/KestraLevel.h"
#include "Game/Level/KestraLevelConfig.h"
#include "Game/Level/LevelGoal.h"
#include "Game/Level/Puzzles/CombinationLock.h"
#include "Game/Level/Puzzles/CycleResourceModifier.h"
#include "Game/Level/Puzzles/EpicLift.h"
#include "Game/Level/Puzzles/NumberSwitcher.h"
#include "Vantor/Game/LevelObject/Components/Runner/RunnerComponent.h"
#include "Vantor/Game/LevelObject/Components/Work/WorkComponent.h"
#include "Vantor/Game/LevelObject/Components/Visibility/VisibilityComponent.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "Vantor/Game/LevelObject/LevelObjectState.h"
#include "Vantor/Game/LevelObject/LevelObjectStateTrigger.h"
#include "Vantor/Game/NavGraph/NavGraph.h"
#include "Vantor/Game/NavGraph/NavGraphPoint.h"
#include "Vantor/Game/Resources/Resource.h"
#include "Vantor/Game/Resources/ResourceValue.h"
#include "Vantor/Game/Resources/ResourceValueTrigger.h"
#include "Vantor/Game/TaskManagement/Task.h"
#include "Vantor/Game/TaskManagement/TaskCost.h"
#include "Vantor/Game/TaskManagement/TaskInQueue.h"
#include "Vantor/Game/TaskManagement/TaskManager.h"
#include "Vantor/Game/TaskManagement/TaskTrigger.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace Level::Autoplay {

namespace {

using Vantor::Common::Triggers::BaseTrigger;
using Vantor::Game::LevelObject::LevelObjectState;
using Vantor::Game::LevelObject::LevelObjectStateTrigger;
using Vantor::Game::LevelObject::TriggerWithLevelObjectType;
using Vantor::Game::LevelObject::Components::Runner::RunnerComponent;
using Vantor::Game::LevelObject::Components::Work::WorkComponent;
using Vantor::Game::NavGraph::NavGraph;
using Vantor::Game::NavGraph::NavGraphPoint;
using Vantor::Game::Resources::Resource;
using Vantor::Game::Resources::ResourceValueTrigger;
using Vantor::Game::TaskManagement::Task;
using Vantor::Game::TaskManagement::TaskManager;
using Vantor::Game::TaskManagement::TaskTrigger;
using Vantor::Utils::ValueComparer;
using Object = Vantor::Game::LevelObject::LevelObject;

// How much an order is worth; lower is better.
enum class Worth { OpensPath, ServesGoal, LeadsToGoal, YieldsLackingGoods, Nothing };

// The fields after the order are sort keys, compared in the order they stand here. Worth compares
// by the position of its enumerators, so moving one changes the bot's priorities. The last key is
// the index at which the task was found; it settles ties, since std::sort does not keep equal
// elements in order.
struct Candidate {
  AutoplayOrder order;
  Worth worth = Worth::Nothing;
  float goods = 0.0f;
  float distance = 0.0f;
  size_t found = 0;
};

// The goods the object's work hands out in that state, with their amounts.
std::vector<std::pair<const Resource*, float>> YieldedAmounts(Object& object, const std::string& state) {
  std::vector<std::pair<const Resource*, float>> yields;
  auto* work = object.GetSceneObject().GetComponent<WorkComponent>();
  if (!work) return yields;
  // A state without a resource list gives an empty result, and entries without a resource or with
  // a count of zero or less are left out, so an empty result means that the work hands out
  // nothing.
  if (const auto* values = work->GetResourcesForWorker(state)) {
    for (const auto* value : *values) {
      if (value && value->Resource() && value->Count() > 0.0f) yields.emplace_back(value->Resource(), value->Count());
    }
  }
  return yields;
}

bool Yields(Object& object, const std::string& state, const Resource* resource) {
  const auto yields = YieldedAmounts(object, state);
  return std::any_of(yields.begin(), yields.end(), [resource](const auto& yield) { return yield.first == resource; });
}

// Whether ordering the task brings the goods home. An object offering several tasks leads each to
// a state of its own whose work hands out that task's goods; otherwise the work of the current
// state does.
bool TaskYields(Object& object, const Task& task, const Resource* resource) {
  const std::optional<std::string> after = object.GetStateNameAfterTask(std::nullopt, &task);
  // When the state after the task hands out something, that state alone decides, even if the
  // current one yields the wanted goods. The current state is asked only when no following state
  // is known or it hands out nothing.
  if (after && !YieldedAmounts(object, *after).empty()) return Yields(object, *after, resource);
  return Yields(object, object.CurrentStateName(), resource);
}

// The goods on their way to the stock: carried home by runners, or handed out when queued work
// completes.
float Incoming(const Resource* resource, const TaskManager& manager, engine::World& world) {
  // Runners' loads and queued work are added up: a runner carrying 2 and a queued task whose
  // target hands out 3 give 5.
  float incoming = 0.0f;
  for (const RunnerComponent* runner : world.FindObjectsOfType<RunnerComponent>()) {
    for (const auto& value : runner->Backpack()) {
      if (value.Resource() == resource) incoming += value.Count();
    }
  }
  for (const auto& queued : manager.TasksQueue()) {
    Object* target = queued ? queued->Target() : nullptr;
    if (!target) continue;
    // Queued work is valued by the state its target is in now, not by the state the task leads to.
    for (const auto& [yielded, count] : YieldedAmounts(*target, target->CurrentStateName())) {
      if (yielded == resource) incoming += count;
    }
  }
  return incoming;
}

// Tells whether a trigger's target filter covers the object. Shared tags are enough for a match by
// tags, and a trigger aimed at its own owner matches no object here.
template <class TTrigger>
bool About(const TTrigger& trigger, const Object& object) {
  switch (trigger.TargetType()) {
    case TriggerWithLevelObjectType::Any:
      return true;
    case TriggerWithLevelObjectType::LevelObjectWithTags:
      return object.TagCollection().HasIntersection(trigger.TargetTags().Tags());
    case TriggerWithLevelObjectType::TriggerOwner:
      return false;
  }
  return false;
}

// Gathering helps only goals that ask for more of a resource; those with another comparison are
// not served by it.
bool WantsMore(const ResourceValueTrigger& trigger) {
  const auto type = trigger.ResourceComparer().GetComparsionType();
  return type == ValueComparer::ComparsionType::More || type == ValueComparer::ComparsionType::MoreOrEqual;
}

// A lock's wheel that does not yet show its number: turning it brings the lock's prize nearer.
bool TurnsToPrize(const Object& object, const Resource* prize) {
  const auto* wheel = object.GetSceneObject().GetComponent<Level::Puzzles::NumberSwitcher>();
  return wheel && wheel->combinationLock && wheel->combinationLock->resource == prize && !wheel->IsRight();
}

// An object a lift waits for that is not yet in its state: changing it brings the lift's prize nearer.
bool LiftsToPrize(const Object& object, const Resource* prize) {
  for (const auto* lift : object.GetSceneObject().GetWorld().FindObjectsOfType<Level::Puzzles::EpicLift>()) {
    if (lift->IsActivated() || lift->resourceForTrigger != prize) continue;
    for (const auto& target : lift->targets) {
      if (target.TargetObject.Get() == &object && !target.IsRightState()) return true;
    }
  }
  return false;
}

// A lever whose pulls flip columns and pay the prize once all stand raised.
bool PullsToPrize(const Object& object, const Task& task, const Resource* prize) {
  const auto* lever = object.GetSceneObject().GetComponent<Level::Puzzles::CycleResourceModifier>();
  return lever && lever->winResource == prize && lever->cycleLeverTask == &task;
}

// A chess pawn whose march ends by setting an object the goal waits for to the goal's state:
// moving it on brings that state nearer, though the pawn itself is not what the goal reads.
bool PawnMarchesToState(const LevelObjectStateTrigger& goal, const Object& object) {
  const auto* pawn = object.GetSceneObject().GetComponent<Level::Creatures::ChessPawn>();
  if (!pawn || pawn->Remaining() == 0) return false;
  const Object* target = pawn->targetObject.Get();
  return target && About(goal, *target) && goal.TargetLevelObjectState().Contains(pawn->targetState) &&
         !goal.TargetLevelObjectState().Contains(target->CurrentStateName());
}

// Whether ordering the task on the object, in the object's current state, advances the goal.
bool Serves(const BaseTrigger* goal, Object& object, const Task& task) {
  if (const auto* counted = dynamic_cast<const TaskTrigger*>(goal)) {
    return counted->ContainsTask(&task) && About(*counted, object);
  }
  if (const auto* state = dynamic_cast<const LevelObjectStateTrigger*>(goal)) {
    return (About(*state, object) && !state->TargetLevelObjectState().Contains(object.CurrentStateName())) ||
           PawnMarchesToState(*state, object);
  }
  if (const auto* goods = dynamic_cast<const ResourceValueTrigger*>(goal)) {
    return WantsMore(*goods) && (Yields(object, object.CurrentStateName(), goods->Resource()) || TurnsToPrize(object, goods->Resource()) ||
                                LiftsToPrize(object, goods->Resource()) || PullsToPrize(object, task, goods->Resource()));
  }
  return false;
}

// Whether some other state of the object offers a task that would serve the goal there.
bool ServesLater(const BaseTrigger* goal, Object& object) {
  // State goals need no case here, because Serves already accepts every task of an object that is
  // not yet in a wanted state.
  for (const LevelObjectState& state : object.States()) {
    if (state.Name() == object.CurrentStateName()) continue;
    for (const Task* task : state.Tasks()) {
      if (!task) continue;
      if (const auto* counted = dynamic_cast<const TaskTrigger*>(goal)) {
        if (counted->ContainsTask(task) && About(*counted, object)) return true;
      } else if (const auto* goods = dynamic_cast<const ResourceValueTrigger*>(goal)) {
        if (WantsMore(*goods) && Yields(object, state.Name(), goods->Resource())) return true;
      }
    }
  }
  return false;
}

// An object counts as blocking the way while its own graph point is an obstacle and is active; its
// tasks then rank above all others.
bool OpensPath(const Object& object) {
  const auto* point = object.GetSceneObject().GetComponent<NavGraphPoint>();
  return point && point->Obstacle() && point->IsActiveAndEnabled();
}

float GoodsToPay(const Task& task, const Object& object) {
  float goods = 0.0f;
  for (const auto& cost : task.GetCurrentCosts(&object)) {
    // Amounts of different goods are simply added, so 10 of one and 5 of another weigh 15. Workers
    // are left out because the sum only ranks orders by the goods they use up.
    if (!cost.IsWorkerCost()) goods += static_cast<float>(cost.ResourceCount());
  }
  return goods;
}

// The goods the level lacks for the task (worker places aside), after what is on its way home.
std::vector<const Resource*> Lacking(const Task& task, const Object& object, Vantor::Game::Level::Level& level,
                                     const TaskManager& manager) {
  std::vector<const Resource*> lacking;
  // The list is the task's scratch list, refilled by every request: keep a copy.
  const std::vector<Vantor::Game::TaskManagement::TaskCost> costs = task.GetCurrentCosts(&object);
  for (const auto& cost : costs) {
    if (cost.IsWorkerCost() || !cost.Resource()) continue;
    // With 3 in stock and 4 on the way, a cost of 8 is lacking and a cost of 7 is not. Counting
    // the goods on the way keeps the bot from ordering more of what is already coming.
    const float expected = level.GetResourceCount(cost.Resource()) +
                           Incoming(cost.Resource(), manager, object.GetSceneObject().GetWorld());
    if (expected < static_cast<float>(cost.ResourceCount())) lacking.push_back(cost.Resource());
  }
  return lacking;
}

// The path length from the camp to the nearest work point of the object; the largest float when
// none can be reached; 0 when the level has no camp or the object no work points to judge by.
float DistanceFromCamp(Object& object) {
  engine::World& world = object.GetSceneObject().GetWorld();
  NavGraph* graph = NavGraph::ExistingInstance();
  auto* work = object.GetSceneObject().GetComponent<WorkComponent>();
  // A distance of 0 passes the reachability tests in Candidates and sorts as nearest, so objects
  // that cannot be judged are still offered.
  if (!graph || !work) return 0.0f;
  const NavGraphPoint* camp = nullptr;
  for (engine::SceneObject* base : world.FindObjectsWithTag("Main Base")) {
    // The first tagged base with an active graph point serves as the camp; any further ones are
    // ignored.
    if (const auto* point = base->GetComponent<NavGraphPoint>(); point && point->IsActiveAndEnabled()) {
      camp = point;
      break;
    }
  }
  const std::vector<NavGraphPoint*> points = work->WorkPoints();
  if (!camp || points.empty()) return 0.0f;
  // Starting from NoRoute leaves that value in place when no work point improves on it, and
  // callers compare against it to drop the object.
  float best = NavGraph::NoRoute;
  for (NavGraphPoint* point : points) {
    best = std::min(best, graph->GetPath(camp->AffectedEdges(), point->AffectedEdges(), nullptr));
  }
  return best;
}

// An object already in the queue, as initiator or as target, is passed over until its entry is
// gone, so the bot does not order work there twice.
bool Busy(const Object& object, const TaskManager& manager) {
  for (const auto& queued : manager.TasksQueue()) {
    if (queued && (queued->Initiator() == &object || queued->Target() == &object)) return true;
  }
  return false;
}

}  // namespace

std::vector<AutoplayOrder> AutoplayStrategy::Candidates() const {
  std::vector<AutoplayOrder> orders;
  KestraLevel* level = KestraLevel::ExistingInstance();
  TaskManager* manager = TaskManager::ExistingInstance();
  if (!level || !manager || level->Complete()) return orders;

  std::vector<const BaseTrigger*> goals;
  if (const KestraLevelConfig* config = level->GameConfig()) {
    for (const LevelGoal& goal : config->Goals()) {
      if (!goal.IsComplete() && goal.Trigger()) goals.push_back(goal.Trigger());
    }
  }

  std::vector<Candidate> candidates;
  std::vector<const Resource*> lackedByGoals;
  for (Object* object : level->LevelObjects()) {
    if (!object || !object->IsActiveAndEnabled() || !object->CurrentState() || Busy(*object, *manager)) continue;
    // What lies in darkness cannot be ordered (the context menu refuses it) until a light reaches it.
    if (const auto* visibility = object->GetSceneObject().GetComponent<Vantor::Game::LevelObject::Components::Visibility::VisibilityComponent>();
        visibility && visibility->Active() && !visibility->Visible()) {
      continue;
    }
    const bool opensPath = OpensPath(*object);
    const bool servesLater = std::any_of(goals.begin(), goals.end(), [object](const BaseTrigger* goal) { return ServesLater(goal, *object); });
    const bool servesNow = std::any_of(object->CurrentState()->Tasks().begin(), object->CurrentState()->Tasks().end(),
                                       [&goals, object](const Task* task) {
                                         return task && std::any_of(goals.begin(), goals.end(), [object, task](const BaseTrigger* goal) {
                                                  return Serves(goal, *object, *task);
                                                });
                                       });
    for (const Task* task : object->CurrentState()->Tasks()) {
      if (!task || !level->IsTaskAllowed(task)) continue;
      Worth worth = Worth::Nothing;
      if (opensPath) {
        worth = Worth::OpensPath;
      } else if (std::any_of(goals.begin(), goals.end(), [object, task](const BaseTrigger* goal) { return Serves(goal, *object, *task); })) {
        worth = Worth::ServesGoal;
      } else if (servesLater && !servesNow) {
        worth = Worth::LeadsToGoal;
      }
      // Goods are fetched only for an order a worker could carry out once they are there.
      if (worth != Worth::Nothing && !task->IsTaskAvailable(object) && DistanceFromCamp(*object) < NavGraph::NoRoute) {
        for (const Resource* resource : Lacking(*task, *object, *level, *manager)) lackedByGoals.push_back(resource);
      }
      candidates.push_back({{engine::Ref<Object>(object), task}, worth, GoodsToPay(*task, *object), 0.0f, candidates.size()});
    }
  }

  std::vector<Candidate> chosen;
  for (Candidate& candidate : candidates) {
    Object* object = candidate.order.target.Get();
    if (candidate.worth == Worth::Nothing) {
      for (const Resource* resource : lackedByGoals) {
        if (TaskYields(*object, *candidate.order.task, resource)) candidate.worth = Worth::YieldsLackingGoods;
      }
    }
    if (candidate.worth == Worth::Nothing || !candidate.order.task->IsTaskAvailable(object)) continue;
    candidate.distance = DistanceFromCamp(*object);
    if (candidate.distance >= NavGraph::NoRoute) continue;
    chosen.push_back(candidate);
  }
  std::sort(chosen.begin(), chosen.end(), [](const Candidate& a, const Candidate& b) {
    return std::tie(a.worth, a.goods, a.distance, a.found) < std::tie(b.worth, b.goods, b.distance, b.found);
  });
  for (const Candidate& candidate : chosen) orders.push_back(candidate.order);
  return orders;
}

// Gives only the best order, without knowing whether its object can be clicked; a caller that
// needs alternatives uses Candidates.
std::optional<AutoplayOrder> AutoplayStrategy::NextOrder() const {
  std::vector<AutoplayOrder> orders = Candidates();
  if (orders.empty()) return std::nullopt;
  return orders.front();
}

}  // namespace Level::Autoplay
