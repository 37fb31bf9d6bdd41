/*
 * Runs one level: it keeps the resource stock, the enabled level objects, the active bonuses and
 * the level clock, and raises events for what changes. Init registers the listeners and fills the
 * stock before it starts the configuration, and OnDestroyed undoes this. Bonuses handed over
 * through AddBonus are consulted later, by resource changes and by the clock. OnFrame advances the
 * clock and then looks for what lies under the pointer; a paused or complete level does neither.
 */
#include "Vantor/Game/Level/Level.h"

#include <algorithm>
#include <limits>

#include "Vantor/Common/Cheats.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Common/Profiles/ProfileManager.h"
#include "Vantor/Game/Bonuses/Bonus.h"
#include "Vantor/Game/Bonuses/LevelResourceFreezeBonus.h"
#include "Vantor/Game/Bonuses/LevelTimeBonus.h"
#include "Vantor/Game/Bonuses/LevelTimeSpeedBonus.h"
#include "Vantor/Game/Level/IOnLevelMouseHandler.h"
#include "Vantor/Game/Level/LevelConfig.h"
#include "Vantor/Game/Level/LevelEvent.h"
#include "Vantor/Game/Level/LevelPlatform.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "Vantor/Game/Resources/Resource.h"
#include "Vantor/Game/Resources/WorkerResource.h"
#include "Vantor/Game/TaskManagement/Task.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/content/ContentDatabase.h"
#include "engine/content/Registration.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace Vantor::Game::Level {

using Common::Events::EventManager;
using LevelObject::LevelObjectEvent;
using LevelObject::LevelObjectEventType;
using Resources::LimitedResourceValue;
using Resources::ResourceValueEvent;
using Resources::ResourceValueEventType;

namespace {
constexpr float kLargestFloat = std::numeric_limits<float>::max();

Common::Profiles::PlayerProfile* ActiveProfile() {
  auto* profiles = Common::Profiles::ProfileManager::Instance();
  return profiles ? profiles->GetActiveProfile<Common::Profiles::PlayerProfile>() : nullptr;
}

// The item comes as a plain address, so lists of const and non-const entries can be searched
// alike, and nothing is read through it.
template <class T>
bool ListContains(const std::vector<T*>& list, const void* item) {
  return std::any_of(list.begin(), list.end(), [item](const T* entry) { return entry == item; });
}
}  // namespace

void Level::Describe(engine::TypeDescription<Level>& d) { d.Optional("levelConfig", &Level::_levelConfig); }

void Level::Init() {
  _initialized = true;
  _currentLevelTime = 0.0f;
  _onLevelMouseHandlerByCollider.clear();
  _levelObjects.clear();
  _bonuses.clear();
  auto* bus = EventManager::Instance();
  bus->AddEventListener<LevelObjectEvent, &Level::OnLevelObjectEvent>(this);
  bus->AddEventListener<LevelConditionEvent, &Level::OnLevelConditionEvent>(this);
  _onLevelResources.clear();
  if (!_levelConfig) return;
  for (const LimitedResourceValue& configured : _levelConfig->OnLevelResources()) {
    // The level works on its own records, so counts and limits that change during play leave the
    // configured ones as they were.
    _onLevelResources.push_back(std::make_unique<LimitedResourceValue>(
        configured.Resource(), configured.Count(), configured.ResourceLimit()));
  }
  // Overrides the limits copied just above, whatever the configuration lists for each resource.
  if (!_levelConfig->ResourcesAreLimited()) {
    for (auto& record : _onLevelResources) record->SetResourceLimit(LimitedResourceValue::Unlimited);
  }
  // Started last, so that anything raised by the conditions while they start finds the listeners
  // registered and the stock filled.
  _levelConfig->Start();
}

void Level::OnDestroyed() {
  SceneSingleton::OnDestroyed();
  // A second level object of the scene removes itself at creation; only the instance owns the
  // listeners, the time scale and the configuration's conditions.
  if (!_initialized) return;
  _initialized = false;
  if (auto* bus = EventManager::ExistingInstance()) {
    bus->RemoveEventListener<LevelObjectEvent, &Level::OnLevelObjectEvent>(this);
    bus->RemoveEventListener<LevelConditionEvent, &Level::OnLevelConditionEvent>(this);
  }
  // The time scale is global: a level destroyed while paused would otherwise leave it at 0 for
  // whatever runs next.
  engine::Time::SetTimeScale(1.0f);
  if (_levelConfig) _levelConfig->Stop();
  // Bonus assets outlive the level; their timers were this level's and end with it.
  for (Bonuses::Bonus* bonus : _bonuses) bonus->ForgetTimer();
  _bonuses.clear();
}

// Only starting raises an event; setting it to false just holds the level clock, while the pointer
// pass goes on.
void Level::SetStarted(bool started) {
  _started = started;
  if (started) EventManager::Instance()->DispatchEvent(LevelEvent(LevelEventType::LevelStarted));
}

void Level::SetPaused(bool paused) {
  LevelPlatform::PauseSound(paused);
  _paused = paused;
  // Unpausing returns to the chosen cheat speed, not simply to 1: with Fast chosen the scale goes
  // from 0 back to 3. The scale is set before the event, so listeners already see the new one.
  engine::Time::SetTimeScale(paused ? 0.0f : CheatTimeScale(_debugCheatSpeed));
  EventManager::Instance()->DispatchEvent(LevelEvent(paused ? LevelEventType::LevelPaused : LevelEventType::LevelUnpaused));
}

// Entries whose object no longer exists are skipped here but stay in the list until the next
// Disabled event sweeps them out.
std::vector<LevelObject::LevelObject*> Level::LevelObjects() const {
  std::vector<LevelObject::LevelObject*> live;
  for (const auto& object : _levelObjects) {
    if (auto* alive = object.Get()) live.push_back(alive);
  }
  return live;
}

std::vector<LimitedResourceValue*> Level::OnLevelResources() const {
  std::vector<LimitedResourceValue*> records;
  for (const auto& record : _onLevelResources) records.push_back(record.get());
  return records;
}

bool Level::IsTaskAllowed(const TaskManagement::Task* task) const {
  return !_levelConfig || !ListContains(_levelConfig->RestrictedTasks(), task);
}

// A resource the level has not met yet gets a record with count 0 and no limit, so even a mere
// query can lengthen the stock. Records are held by pointer, so a returned reference stays good
// when the list grows.
LimitedResourceValue& Level::GetLevelResource(const Resources::Resource* resource) {
  for (auto& record : _onLevelResources) {
    if (record->Resource() == resource) return *record;
  }
  _onLevelResources.push_back(std::make_unique<LimitedResourceValue>(resource, 0.0f, LimitedResourceValue::Unlimited));
  return *_onLevelResources.back();
}

float Level::GetResourceCount(const Resources::Resource* resource) {
  if (!resource) return 0.0f;
  // Persistent resources live in the player's profile and not in the stock; without an active
  // profile their count reads as 0.
  if (resource->Persistent()) {
    auto* profile = ActiveProfile();
    return profile ? profile->GetPersistentResourceCount(resource->Name()) : 0.0f;
  }
  return GetLevelResource(resource).Count();
}

int Level::GetResourceLimit(const Resources::Resource* resource) {
  if (!resource) return 0;
  return GetLevelResource(resource).ResourceLimit();
}

void Level::ModifyResourceLimit(const Resources::Resource* resource, int limitModifier) {
  if (!resource) return;
  LimitedResourceValue& record = GetLevelResource(resource);
  // Summed in the wider type, because raising a limit that is already very large could overflow an
  // int. With a limit of 10 and a modifier of -15 the sum is -5, which is clamped to 0.
  const long long sum = static_cast<long long>(record.ResourceLimit()) + limitModifier;
  record.SetResourceLimit(static_cast<int>(std::clamp<long long>(sum, 0, LimitedResourceValue::Unlimited)));
  DispatchResourceEvent(ResourceValueEventType::ResourceLimitChanged, record);
  // A lowered limit cuts the stock down to it, with a second event for the count: 8 held under a
  // limit reduced to 5 become 5. A raised limit leaves the count alone.
  if (record.Count() > static_cast<float>(record.ResourceLimit())) {
    record.SetCount(static_cast<float>(record.ResourceLimit()));
    DispatchResourceEvent(ResourceValueEventType::ResourceValueChanged, record);
  }
}

void Level::ModifyResourceCount(const Resources::ResourceValue& resourceValue) {
  ModifyResourceCount(resourceValue.Resource(), resourceValue.Count());
}

void Level::ModifyResourceCount(const Resources::Resource* resource, float count) {
  std::vector<const Resources::Resource*> spreading;
  ModifyResourceCount(resource, count, spreading);
}

// Does the work for both public forms. `spreading` is shared by the whole recursion and lists the
// worker kinds already changed by this one call.
void Level::ModifyResourceCount(const Resources::Resource* resource, float count,
                                std::vector<const Resources::Resource*>& spreading) {
  if (!resource) return;
  // A single blocking bonus is enough to drop the change. For a worker kind the return also comes
  // before the spread, so the kinds it can act as are not reached through it.
  for (const auto* freeze : GetBonuses<Bonuses::LevelResourceFreezeBonus>()) {
    if (freeze->IsResourceAffected(resource) && freeze->Blocks(count)) return;
  }
  // Persistent counts have no limit but the largest float, and this path raises no resource event.
  if (resource->Persistent()) {
    if (auto* profile = ActiveProfile()) {
      const float current = profile->GetPersistentResourceCount(resource->Name());
      profile->SavePersistentResourceCount(resource->Name(), std::clamp(current + count, 0.0f, kLargestFloat));
    }
    return;
  }
  LimitedResourceValue& record = GetLevelResource(resource);
  // The change is cut to fit, not refused: with 8 held and a limit of 10, +5 gives 10 and -12
  // gives 0. The event follows even when the count stays the same.
  record.SetCount(std::clamp(record.Count() + count, 0.0f, static_cast<float>(record.ResourceLimit())));
  DispatchResourceEvent(ResourceValueEventType::ResourceValueChanged, record);
  if (const auto* worker = dynamic_cast<const Resources::WorkerResource*>(resource)) {
    // The stand-in lists form no cycle (content validation says so); a change never comes back to
    // a kind it already changed, whatever the data.
    spreading.push_back(resource);
    // The full requested change is passed on, not the part that fitted here. If A can act as B and
    // C, and B as C, then +1 to A changes A, B and, through B, C; back in A's loop C is already
    // listed and is skipped.
    for (const Resources::WorkerResource* other : worker->AlsoCanActAs()) {
      if (std::find(spreading.begin(), spreading.end(), other) == spreading.end()) {
        ModifyResourceCount(other, count, spreading);
      }
    }
  }
}

void Level::DispatchResourceEvent(ResourceValueEventType eventType, Resources::ResourceValue& record) const {
  if (auto* bus = EventManager::ExistingInstance()) bus->DispatchEvent(ResourceValueEvent(eventType, &record));
}

int Level::GetLevelObjectsCountByTags(const std::vector<std::string>& tags) const {
  int count = 0;
  for (const auto& object : _levelObjects) {
    if (object && object->TagCollection().Contains(tags)) ++count;
  }
  return count;
}

// The earliest enabled of the matching objects wins, since the list keeps the order in which
// objects were added.
LevelObject::LevelObject* Level::GetLevelObjectByTags(const std::vector<std::string>& tags) const {
  for (const auto& object : _levelObjects) {
    if (object && object->TagCollection().Contains(tags)) return object.Get();
  }
  return nullptr;
}

void Level::GetLevelObjectsByTags(const std::vector<std::string>& tags,
                                  std::vector<LevelObject::LevelObject*>& collection) const {
  collection.clear();
  for (const auto& object : _levelObjects) {
    if (object && object->TagCollection().Contains(tags)) collection.push_back(object.Get());
  }
}

void Level::AddBonus(Bonuses::Bonus* bonus) {
  if (!bonus) return;
  // A rewind acts once and is not listed, so a later RemoveBonus for it finds nothing. At 12
  // seconds a BonusTime of 30 gives 0, not -18.
  if (auto* rewind = dynamic_cast<Bonuses::LevelTimeBonus*>(bonus)) {
    _currentLevelTime = std::max(0.0f, _currentLevelTime - rewind->BonusTime());
    return;
  }
  // Each bonus is listed once, so activating it again while it is active does not apply its
  // modifier twice.
  if (std::find(_bonuses.begin(), _bonuses.end(), bonus) == _bonuses.end()) _bonuses.push_back(bonus);
}

void Level::RemoveBonus(Bonuses::Bonus* bonus) { std::erase(_bonuses, bonus); }

void Level::OnLevelObjectEvent(const LevelObjectEvent& event) {
  LevelObject::LevelObject* target = event.Target();
  if (!target) return;
  const auto same = [target](const engine::Ref<LevelObject::LevelObject>& object) { return object == target; };
  if (event.EventSubtype() == LevelObjectEventType::Enabled) {
    // A repeated Enabled event must not add the object again, or the counts by tags would include
    // it twice.
    if (std::none_of(_levelObjects.begin(), _levelObjects.end(), same)) _levelObjects.emplace_back(target);
  } else if (event.EventSubtype() == LevelObjectEventType::Disabled) {
    // Erasing keeps the order of the others. Entries of objects gone without a word go too.
    std::erase_if(_levelObjects, [&same](const engine::Ref<LevelObject::LevelObject>& object) {
      return !object || same(object);
    });
  }
}

void Level::OnLevelConditionEvent(const LevelConditionEvent& event) {
  if (event.EventSubtype() != LevelConditionEventType::Complete || !_levelConfig) return;
  LevelCondition* condition = event.Target();
  const auto wins = _levelConfig->WinConditions();
  if (ListContains(wins, condition)) {
    // Every win condition is asked again on each completion, so one that was cancelled in the
    // meantime holds the win back. Null entries count as complete.
    const bool allComplete =
        std::all_of(wins.begin(), wins.end(), [](const LevelCondition* win) { return !win || win->IsComplete(); });
    if (!allComplete) return;
    _complete = true;
    EventManager::Instance()->DispatchEvent(LevelEvent(LevelEventType::LevelComplete));
  } else if (ListContains(_levelConfig->LooseConditions(), condition)) {
    EventManager::Instance()->DispatchEvent(LevelEvent(LevelEventType::LevelFailed));
    _complete = true;
  }
}

float Level::CheatTimeScale(CheatSpeed speed) {
  switch (speed) {
    case CheatSpeed::Slow:
      return 0.2f;
    case CheatSpeed::Fast:
      return 3.0f;
    case CheatSpeed::Normal:
      break;
  }
  return 1.0f;
}

// The grant takes the normal path of a resource change, so limits cut it and freezing bonuses can
// drop it. A name found neither in the stock nor in the content is passed over.
void Level::GrantCheatResources() {
  if (!Common::Cheats::Enabled() || !_levelConfig) return;
  const engine::ContentDatabase* content = engine::ContentDatabase::Current();
  for (const std::string& name : _levelConfig->CheatResourcesNames()) {
    const Resources::Resource* found = nullptr;
    // The level's own stock first, then any resource of the content by that name.
    for (const auto& record : _onLevelResources) {
      if (record->Resource() && record->Resource()->Name() == name) found = record->Resource();
    }
    if (!found && content) {
      for (const auto& asset : content->Assets()) {
        auto* resource = dynamic_cast<const Resources::Resource*>(asset.get());
        if (resource && resource->Name() == name) {
          found = resource;
          break;
        }
      }
    }
    if (found) ModifyResourceCount(found, CheatResourcesAmount);
  }
}

void Level::SetCheatSpeed(CheatSpeed speed) {
  if (!Common::Cheats::Enabled()) return;
  _debugCheatSpeed = speed;
  // While paused the speed is only remembered, since setting the scale now would set the paused
  // game moving; SetPaused(false) applies it.
  if (!_paused) engine::Time::SetTimeScale(CheatTimeScale(speed));
}

void Level::WinByCheat() {
  if (!Common::Cheats::Enabled() || _complete) return;
  // Set before the event goes out, so a listener that calls this again gets no second
  // LevelComplete.
  _complete = true;
  EventManager::Instance()->DispatchEvent(LevelEvent(LevelEventType::LevelComplete));
}

void Level::OnFrame() {
  if (_paused || _complete) return;
  if (_started) {
    float speed = 1.0f;
    // Modifiers multiply: with 2 and 1.5 active, a frame of 0.02 seconds moves the level clock by
    // 0.06. Without such bonuses the factor stays 1.
    for (const auto* bonus : GetBonuses<Bonuses::LevelTimeSpeedBonus>()) speed *= bonus->SpeedModifier();
    _currentLevelTime += speed * engine::Time::DeltaTime();
  }
  if (_ignoreMouse) return;
  PointerPass();
}

// Looks up the handler beside a collider once and remembers the answer, also when there is none,
// so later frames skip the component search.
IOnLevelMouseHandler* Level::HandlerOn(engine::Collider2D& collider) {
  auto [entry, added] = _onLevelMouseHandlerByCollider.try_emplace(collider.InstanceId());
  if (added) {
    entry->second.collider = &collider;
    auto* handler = collider.GetSceneObject().GetComponent<IOnLevelMouseHandler>();
    // Kept as an engine component, because the handler interface itself is not an engine type that
    // a reference could follow; the return line casts it back.
    entry->second.handler = dynamic_cast<engine::Component*>(handler);
  }
  return dynamic_cast<IOnLevelMouseHandler*>(entry->second.handler.Get());
}

void Level::PointerPass() {
  // Drops the entries of colliders that no longer exist, before any lookup of this frame.
  std::erase_if(_onLevelMouseHandlerByCollider, [](const auto& entry) { return !entry.second.collider; });
  IOnLevelMouseHandler* candidate = nullptr;
  // What the UI took, the level does not see; nor a pointer in the bars beside the level's picture.
  if (!LevelPlatform::IsPointerTakenByUi() && LevelPlatform::IsScreenPointInView(engine::Input::MousePosition())) {
    const engine::Vector2 point = LevelPlatform::ScreenToWorldPoint(engine::Input::MousePosition());
    // Starts below 0 so that the background with priority 0 can win when alone, while negative
    // priorities cannot. Over a level object with priority 1 and the background, the object wins
    // in either order; among equals the first one found stays.
    int best = -1;
    for (engine::Collider2D* collider : engine::Physics2D::OverlapPointAll(point)) {
      IOnLevelMouseHandler* handler = HandlerOn(*collider);
      if (!handler) continue;
      const int priority = handler->GetMouseHandlerPriority();
      if (priority > best) {
        best = priority;
        candidate = handler;
      }
    }
  }
  auto* candidateComponent = dynamic_cast<engine::Component*>(candidate);
  // Runs only when the pointer moves to another handler or to none. The old one gets MouseOut
  // before the new one gets MouseOver; an old handler that no longer exists gets nothing. When the
  // UI takes the pointer the candidate is null, so the level object below is left as well.
  if (candidateComponent != _activeMouseHandler.Get()) {
    if (auto* active = dynamic_cast<IOnLevelMouseHandler*>(_activeMouseHandler.Get())) {
      DispatchMouseEvent(LevelMouseEventType::MouseOut, active);
    }
    if (candidate) DispatchMouseEvent(LevelMouseEventType::MouseOver, candidate);
    _activeMouseHandler = candidateComponent;
  }
  if (!candidate) return;
  // Button events follow the change of handler, so a handler has had its MouseOver before its
  // first MouseDown. A press and release within one frame arrive in that order.
  if (engine::Input::GetMouseButtonDown(0)) DispatchMouseEvent(LevelMouseEventType::MouseDown, candidate);
  if (engine::Input::GetMouseButtonUp(0)) DispatchMouseEvent(LevelMouseEventType::MouseUp, candidate);
}

void Level::DispatchMouseEvent(LevelMouseEventType eventType, IOnLevelMouseHandler* handler) const {
  EventManager::Instance()->DispatchEvent(LevelMouseEvent(eventType, handler));
}

}  // namespace Vantor::Game::Level

ENGINE_REGISTER_COMPONENT(Vantor::Game::Level::Level, "Level")
