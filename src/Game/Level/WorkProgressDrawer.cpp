/*
 * Moves a single progress bar from object to object. A queued task or the pointer picks the object
 * through Show, which stores it in _currentLevelObject and places the bar. Work and producer
 * events then update the fill through Follow, but only when they come from that stored object.
 * Hide switches the bar off and clears the object, so later progress events are ignored until the
 * next Show.
 */
#include "Game/Level/WorkProgressDrawer.h"

#include <algorithm>

#include "Game/Level/HudPlacement.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/Level/Level.h"
#include "Vantor/Game/LevelObject/Components/Producer/ObjectProducer/ObjectProducerComponent.h"
#include "Vantor/Game/LevelObject/Components/Work/WorkComponent.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "Vantor/Game/NavGraph/NavGraphPoint.h"
#include "Vantor/Game/TaskManagement/TaskInQueue.h"
#include "engine/Waits.h"
#include "engine/content/Registration.h"
#include "engine/ui/RectTransform.h"

namespace Level {

using ::Vantor::Common::Events::EventManager;
using ::Vantor::Game::Level::LevelMouseEvent;
using ::Vantor::Game::Level::LevelMouseEventType;
using ::Vantor::Game::LevelObject::LevelObject;
using ::Vantor::Game::LevelObject::Components::Producer::ObjectProducer::ObjectProducerComponent;
using ::Vantor::Game::LevelObject::Components::Producer::ObjectProducer::ObjectProducerEvent;
using ::Vantor::Game::LevelObject::Components::Producer::ObjectProducer::ObjectProducerEventType;
using ::Vantor::Game::LevelObject::Components::Work::WorkComponent;
using ::Vantor::Game::LevelObject::Components::Work::WorkComponentEvent;
using ::Vantor::Game::LevelObject::Components::Work::WorkComponentEventType;
using ::Vantor::Game::TaskManagement::TaskInQueueEvent;
using ::Vantor::Game::TaskManagement::TaskManagerEventType;

namespace {
// Work shorter than this shows no bar.
constexpr float kShortestShownWork = 1.0f;

// A missing component and an inactive one give the same null, so callers need one test only.
WorkComponent* ActiveWorkOf(LevelObject& levelObject) {
  auto* work = levelObject.GetSceneObject().GetComponent<WorkComponent>();
  return work && work->Active() ? work : nullptr;
}

ObjectProducerComponent* ActiveProducerOf(LevelObject& levelObject) {
  auto* producer = levelObject.GetSceneObject().GetComponent<ObjectProducerComponent>();
  return producer && producer->Active() ? producer : nullptr;
}
}  // namespace

void WorkProgressDrawer::Describe(engine::TypeDescription<WorkProgressDrawer>& d) {
  d.Field("workProgress", &WorkProgressDrawer::_workProgress);
  d.Field("bar", &WorkProgressDrawer::_bar);
}

void WorkProgressDrawer::OnCreated() {
  // The bar starts hidden, whatever the scene has authored, until an event calls for it.
  if (engine::SceneObject* bar = _workProgress.Get()) bar->SetActive(false);
  auto* bus = EventManager::Instance();
  bus->AddEventListener<LevelMouseEvent, &WorkProgressDrawer::OnLevelMouseEvent>(this);
  bus->AddEventListener<TaskInQueueEvent, &WorkProgressDrawer::OnTaskInQueueEvent>(this);
  bus->AddEventListener<WorkComponentEvent, &WorkProgressDrawer::OnWorkComponentEvent>(this);
  bus->AddEventListener<ObjectProducerEvent, &WorkProgressDrawer::OnObjectProducerEvent>(this);
  _listening = true;
}

void WorkProgressDrawer::OnDestroyed() { StopListening(); }

void WorkProgressDrawer::StopListening() {
  // The flag lets the four listeners be removed once only, and not at all if OnCreated never ran.
  if (!_listening) return;
  _listening = false;
  if (auto* bus = EventManager::ExistingInstance()) {
    bus->RemoveEventListener<LevelMouseEvent, &WorkProgressDrawer::OnLevelMouseEvent>(this);
    bus->RemoveEventListener<TaskInQueueEvent, &WorkProgressDrawer::OnTaskInQueueEvent>(this);
    bus->RemoveEventListener<WorkComponentEvent, &WorkProgressDrawer::OnWorkComponentEvent>(this);
    bus->RemoveEventListener<ObjectProducerEvent, &WorkProgressDrawer::OnObjectProducerEvent>(this);
  }
}

bool WorkProgressDrawer::Shown() const {
  const engine::SceneObject* bar = _workProgress.Get();
  return bar && bar->ActiveSelf();
}

float WorkProgressDrawer::Fill() const {
  const engine::ui::Image* bar = _bar.Get();
  return bar ? bar->FillAmount() : 0.0f;
}

void WorkProgressDrawer::OnLevelMouseEvent(const LevelMouseEvent& event) {
  if (event.EventSubtype() == LevelMouseEventType::MouseOut) {
    // The pointer leaving hides the bar even when a queued task had brought it up.
    if (Shown()) Hide();
    return;
  }
  // A bar already shown keeps its object: moving the pointer over a second one does not take it
  // over.
  if (event.EventSubtype() != LevelMouseEventType::MouseOver || Shown()) return;
  // Before play starts a click orders nothing, so a bar then would promise work that never comes.
  const auto* level = ::Vantor::Game::Level::Level::ExistingInstance();
  if (!level || !level->Started()) return;
  // The event's target may be something other than a level object; the cast then gives null and
  // the event is ignored.
  auto* levelObject = dynamic_cast<LevelObject*>(event.Target());
  if (!levelObject) return;
  WorkComponent* work = ActiveWorkOf(*levelObject);
  ObjectProducerComponent* producer = ActiveProducerOf(*levelObject);
  if (!work && !producer) return;
  // Show must come before Follow: it resets the fill to zero and would wipe out the progress just
  // set. Work is followed last, so on an object with both, its fill replaces the producer's, and
  // work under a second hides the bar again.
  Show(*levelObject);
  if (producer) Follow(*producer);
  if (work) Follow(*work);
}

void WorkProgressDrawer::OnTaskInQueueEvent(const TaskInQueueEvent& event) {
  if (event.EventSubtype() == TaskManagerEventType::TaskCancelled) {
    Hide();
    return;
  }
  // Tasks without a target object have no place to put a bar.
  if (event.EventSubtype() != TaskManagerEventType::TaskQueued || !event.Target()) return;
  LevelObject* target = event.Target()->Target();
  if (!target) return;
  // Run by the target, so that it runs while the bar is hidden.
  target->StartRoutine(ShowAfterFrame(engine::Ref<WorkProgressDrawer>(this), engine::Ref<LevelObject>(target)));
}

// Static and given Refs, because the drawer or the target can be destroyed during the wait; both
// are tested again before use.
engine::Routine WorkProgressDrawer::ShowAfterFrame(engine::Ref<WorkProgressDrawer> drawer, engine::Ref<LevelObject> target) {
  co_await engine::EndOfFrame();
  if (!drawer || !target) co_return;
  auto* work = target->GetSceneObject().GetComponent<WorkComponent>();
  // The limit itself counts as long enough: work of 1.0 shows the bar, 0.9 does not. An object
  // without a WorkComponent shows none.
  if (work && work->WorkTime() >= kShortestShownWork) drawer->Show(*target);
}

void WorkProgressDrawer::OnWorkComponentEvent(const WorkComponentEvent& event) {
  const WorkComponent* work = event.Target();
  // Events arrive from every working object in the level, so those not coming from the active work
  // of the current object are dropped here.
  if (!work || !work->Active() || !_currentLevelObject || work->LevelObject() != _currentLevelObject.Get()) return;
  if (event.EventSubtype() == WorkComponentEventType::WorkComplete) {
    Hide();
    return;
  }
  // Any event other than completion simply refreshes the fill from the component's present
  // progress.
  Follow(*work);
}

void WorkProgressDrawer::OnObjectProducerEvent(const ObjectProducerEvent& event) {
  const ObjectProducerComponent* producer = event.Target();
  if (!producer || !producer->Active() || !_currentLevelObject || producer->LevelObject() != _currentLevelObject.Get()) {
    return;
  }
  // One finished product ends the display, even if the producer goes on to another cycle.
  if (event.EventSubtype() == ObjectProducerEventType::Produced) {
    Hide();
    return;
  }
  Follow(*producer);
}

void WorkProgressDrawer::Follow(const ObjectProducerComponent& producer) {
  if (engine::ui::Image* bar = _bar.Get()) bar->SetFillAmount(producer.Progress());
}

void WorkProgressDrawer::Follow(const WorkComponent& work) {
  // Repeats the length test of ShowAfterFrame, because a bar opened by the pointer has not been
  // through it.
  if (work.WorkTime() < kShortestShownWork) {
    Hide();
    return;
  }
  if (engine::ui::Image* bar = _bar.Get()) bar->SetFillAmount(work.WorkProgress);
}

void WorkProgressDrawer::Show(LevelObject& levelObject) {
  // Emptied before it is switched on, so the last object's progress does not show on the new one.
  if (engine::ui::Image* bar = _bar.Get()) bar->SetFillAmount(0.0f);
  if (engine::SceneObject* progress = _workProgress.Get()) progress->SetActive(true);
  // Set here so that the event handlers accept this object's progress from now on.
  _currentLevelObject = levelObject;
  Place(levelObject);
}

void WorkProgressDrawer::Hide() {
  if (engine::SceneObject* progress = _workProgress.Get()) progress->SetActive(false);
  // Without this, progress events of the old object would go on changing a hidden bar.
  _currentLevelObject = nullptr;
}

void WorkProgressDrawer::Place(LevelObject& levelObject) {
  engine::SceneObject* progress = _workProgress.Get();
  auto* work = levelObject.GetSceneObject().GetComponent<WorkComponent>();
  auto* point = work ? work->GetWorkpoint() : nullptr;
  // An object without a work point, such as a producer with no WorkComponent, leaves the bar where
  // it last stood.
  if (!progress || !point) return;
  const engine::Vector2 center = point->WorldCenter();
  // BarOffset is negative, so a work point centred at y 2.0 puts the bar at 1.6.
  PlaceOverWorldPoint(progress->GetTransform(), {center.x, center.y + BarOffset, 0.0f});
  auto* rect = progress->GetComponent<engine::ui::RectTransform>();
  auto* parent = rect ? rect->ParentRect() : nullptr;
  if (!parent) return;
  // Within the parent: the bar's lower edge no lower than the parent's, its place no higher than
  // the margin below the parent's top.
  const engine::Rect own = rect->LocalRect();
  const engine::Rect outer = parent->LocalRect();
  // Read only after PlaceOverWorldPoint has moved the transform; the limits below correct that new
  // position.
  engine::Vector3 local = progress->GetTransform().LocalPosition();
  // With a parent from -540 to 540 and a bar whose own lower edge is at -10, lowest is -540 + 10 =
  // -530 and highest is 540 - 150 = 390. A y of 450 becomes 390, and -600 becomes -530.
  const float lowest = outer.Min().y - own.Min().y;
  const float highest = outer.Max().y - TopMargin;
  if (local.y < lowest) {
    local.y = lowest;
  } else if (local.y > highest) {
    local.y = highest;
  }
  progress->GetTransform().SetLocalPosition(local);
}

}  // namespace Level

ENGINE_REGISTER_COMPONENT(Level::WorkProgressDrawer, "WorkProgressDrawer")
