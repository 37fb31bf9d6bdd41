/*
 * Turns task and runner events into floating numbers over scene objects. Both handlers reduce
 * their event to a list of entries and a colour and pass it to ShowValues, which starts a separate
 * routine for each call. The routines share _flights, the record of numbers in the air, so numbers
 * from different events over one object are stacked together too. The items come from the prefab
 * cache, and ResourceValueDrawerItem animates them.
 */
#include "Game/Level/ResourceValueDrawer.h"

#include <algorithm>

#include "Game/Level/HudPlacement.h"
#include "Game/Level/ResourceValueDrawerItem.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/LevelObject/Components/Runner/RunnerComponent.h"
#include "Vantor/Game/Resources/Resource.h"
#include "Vantor/Game/Resources/ResourceValue.h"
#include "Vantor/Game/TaskManagement/TaskInQueue.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "Vantor/Utils/Cache/PrefabsCache.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/Waits.h"
#include "engine/content/Registration.h"

namespace Level {

using ::Vantor::Common::Events::EventManager;
using ::Vantor::Game::LevelObject::Components::Runner::RunnerBackpackEvent;
using ::Vantor::Game::TaskManagement::TaskInQueueEvent;
using ::Vantor::Game::TaskManagement::TaskManagerEventType;

void ResourceValueDrawer::Describe(engine::TypeDescription<ResourceValueDrawer>& d) {
  // Fields left out of the content keep the defaults of the header: flights of 1 s, started 0.3 s
  // apart.
  d.Optional("flightDuration", &ResourceValueDrawer::_flightDuration);
  d.Optional("secondsBetweenResources", &ResourceValueDrawer::_secondsBetweenResources);
  d.Optional("whiteList", &ResourceValueDrawer::_whiteList);
  d.Field("resourceValueDrawerItemPrefab", &ResourceValueDrawer::_resourceValueDrawerItemPrefab);
  d.Optional("itemTemplate", &ResourceValueDrawer::_itemTemplate);
}

void ResourceValueDrawer::OnCreated() {
  auto* bus = EventManager::Instance();
  bus->AddEventListener<TaskInQueueEvent, &ResourceValueDrawer::OnTaskInQueueEvent>(this);
  bus->AddEventListener<RunnerBackpackEvent, &ResourceValueDrawer::OnRunnerBackpackEvent>(this);
  _listening = true;
}

void ResourceValueDrawer::OnDestroyed() { StopListening(); }

// Does nothing unless OnCreated has subscribed, and skips the bus if it no longer exists.
void ResourceValueDrawer::StopListening() {
  if (!_listening) return;
  _listening = false;
  if (auto* bus = EventManager::ExistingInstance()) {
    bus->RemoveEventListener<TaskInQueueEvent, &ResourceValueDrawer::OnTaskInQueueEvent>(this);
    bus->RemoveEventListener<RunnerBackpackEvent, &ResourceValueDrawer::OnRunnerBackpackEvent>(this);
  }
}

void ResourceValueDrawer::OnTaskInQueueEvent(const TaskInQueueEvent& event) {
  const auto* task = event.Target();
  if (!task) return;
  const TaskManagerEventType type = event.EventSubtype();
  // Queueing spends the costs and cancelling returns them; other task events show no numbers.
  if (type != TaskManagerEventType::TaskQueued && type != TaskManagerEventType::TaskCancelled) return;
  auto* target = task->Target();
  if (!target || task->ResourceCosts().empty()) return;
  std::vector<Entry> values;
  // The costs are copied into entries because the routine goes on over later frames, when the
  // event and perhaps the task are gone.
  for (const auto& cost : task->ResourceCosts()) values.push_back({cost.Resource(), static_cast<float>(cost.ResourceCount())});
  ShowValues(target->GetSceneObject(), std::move(values),
             type == TaskManagerEventType::TaskQueued ? ResourceValueDrawerItem::SpentColor
                                                       : ResourceValueDrawerItem::GainedColor);
}

void ResourceValueDrawer::OnRunnerBackpackEvent(const RunnerBackpackEvent& event) {
  auto* runner = event.Target();
  if (!runner || event.Resources().empty()) return;
  auto* levelObject = runner->LevelObject();
  if (!levelObject) return;
  std::vector<Entry> values;
  for (const auto* value : event.Resources()) {
    // Null values are skipped here, so a backpack holding nothing else leads to a routine that
    // ends at once.
    if (value) values.push_back({value->Resource(), value->Count()});
  }
  ShowValues(levelObject->GetSceneObject(), std::move(values), ResourceValueDrawerItem::GainedColor);
}

// An empty white list lets nothing through. A null resource is refused as well, which is why
// ShowRoutine can use entry.resource without another check.
bool ResourceValueDrawer::InWhiteList(const Vantor::Game::Resources::Resource* resource) const {
  return resource && std::find(_whiteList.begin(), _whiteList.end(), resource) != _whiteList.end();
}

void ResourceValueDrawer::ShowValues(engine::SceneObject& object, std::vector<Entry> values, const std::string& color) {
  // The object is handed over as a Ref, so the routine can notice that it has been destroyed
  // between two numbers.
  StartRoutine(ShowRoutine(engine::Ref<engine::SceneObject>(object), std::move(values), color));
}

// The parameters are taken by value on purpose: a coroutine keeps its own copies across each wait,
// while references to the caller's list or colour would dangle after the first one.
engine::Routine ResourceValueDrawer::ShowRoutine(engine::Ref<engine::SceneObject> object, std::vector<Entry> values,
                                                 std::string color) {
  for (const Entry& entry : values) {
    // A skipped resource costs no pause, so the shown numbers keep an even rhythm.
    if (!InWhiteList(entry.resource)) continue;
    // The object may be gone by the next number (a cleared obstacle): the rest are not shown.
    engine::SceneObject* over = object.Get();
    auto* cache = Vantor::Utils::Cache::PrefabsCache::Instance();
    // Without the object or the cache the whole routine ends, not just this number.
    if (!over || !cache) co_return;
    engine::SceneObject* item =
        cache->GetCachedInstanceForPrefab(_resourceValueDrawerItemPrefab.Get(), &GetSceneObject().GetTransform());
    if (!item) co_return;
    // The object may say where numbers go over it; otherwise one unit above it.
    const ElementPlacement placement = PlacementOver(*over, _itemTemplate, {0.0f, 1.0f, 0.0f});
    // The position has to be final before Show is called below, because Show takes the item's
    // current local position as the start of its flight.
    PlaceOverWorldPoint(item->GetTransform(), placement.position);
    item->GetTransform().SetLocalScale(placement.scale);
    // A number starts at twice its size; the ones still flying over this object keep a line of
    // a little more than that size each between them, stacked downwards, away from the HUD along
    // the top of the screen. All fly at the same speed, so the gap holds while they fly.
    if (const int flying = FlyingOver(*over); flying > 0) {
      const auto* rect = item->GetComponent<engine::ui::RectTransform>();
      // With an item 50 high a line is 110, so a number that finds two others flying starts 220
      // lower. An item without a RectTransform counts as 60 high, which gives lines of 132.
      const float line = 2.2f * (rect ? rect->SizeDelta().y : 60.0f);
      engine::Vector3 local = item->GetTransform().LocalPosition();
      local.y -= line * static_cast<float>(flying);
      item->GetTransform().SetLocalPosition(local);
    }
    // Recorded after FlyingOver has counted, otherwise the number would count itself and move down
    // a line for nothing. The landing time is in game time, the clock FlyingOver compares with.
    _flights.push_back({engine::Ref<engine::SceneObject>(*over), engine::Time::GameTime() + _flightDuration});
    if (auto* drawerItem = item->GetComponent<ResourceValueDrawerItem>()) {
      drawerItem->Show(entry.resource->Name(), entry.count, color, _flightDuration);
    }
    // With the default times the second number starts at 0.3 s, while the first flies until 1.0 s,
    // so it finds one number flying and moves down one line.
    co_await engine::Seconds(_secondsBetweenResources);
  }
}

int ResourceValueDrawer::FlyingOver(const engine::SceneObject& object) {
  const double now = engine::Time::GameTime();
  // Pruning on each count keeps the list from growing over the level. It drops landed flights and
  // those whose object is gone, whatever object is asked about; a flight that lands exactly now
  // counts as landed.
  std::erase_if(_flights, [now](const Flight& flight) { return !flight.over || flight.landsAt <= now; });
  return static_cast<int>(std::count_if(_flights.begin(), _flights.end(),
                                        [&object](const Flight& flight) { return flight.over.Get() == &object; }));
}

}  // namespace Level

ENGINE_REGISTER_COMPONENT(Level::ResourceValueDrawer, "ResourceValueDrawer")
