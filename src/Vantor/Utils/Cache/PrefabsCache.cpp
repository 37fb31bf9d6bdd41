/*
 * Hands out hidden copies of template objects and takes them back, filing them in pools by
 * PrefabId. A request takes the first usable record of its pool, or copies the template on the
 * spot when there is none, and then asks for a new spare. That spare goes through a queue, which a
 * routine started by Init works off one entry at a time at the end of a frame.
 */
#include "Vantor/Utils/Cache/PrefabsCache.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/Waits.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Registration.h"

namespace Vantor::Utils::Cache {
namespace {
// Copies are the engine's template copies: a whole new object with no parent that carries the
// template's authored fields, its pool key among them.
engine::SceneObject* EngineCopy(const engine::SceneObject& original) { return engine::Instantiate(original, nullptr); }

// A function-local static is set up on first use, so a copy function may be installed before any
// cache exists.
PrefabsCache::InstantiateFunction& InstantiateSlot() {
  static PrefabsCache::InstantiateFunction instantiate = EngineCopy;
  return instantiate;
}

bool IsUsable(const CachedObject& record) { return record.IsFree && record.CachedInstance; }
}  // namespace

void PrefabsCache::Describe(engine::TypeDescription<PrefabsCache>&) {}

// An empty function brings EngineCopy back, so CreateInstance has something to call.
void PrefabsCache::SetInstantiateFunction(InstantiateFunction instantiate) {
  InstantiateSlot() = instantiate ? std::move(instantiate) : InstantiateFunction(EngineCopy);
}

const PrefabsCache::InstantiateFunction& PrefabsCache::GetInstantiateFunction() { return InstantiateSlot(); }

void PrefabsCache::Init() {
  _cacheQueue.clear();
  _cachedInstances.clear();
  _resortQueue = false;
  _cacheCoroutine = StartRoutine(CacheRoutine());
}

void PrefabsCache::OnDestroyed() {
  SceneSingleton::OnDestroyed();
  StopRoutine(_cacheCoroutine);
}

// Uses find because PoolOf would add an empty pool for an unknown id.
const std::vector<CachedObject>& PrefabsCache::CachedInstances(int prefabId) const {
  static const std::vector<CachedObject> none;
  auto found = _cachedInstances.find(prefabId);
  return found == _cachedInstances.end() ? none : found->second;
}

// Files the copy under the template's id, while FreeCachedInstance searches by the instance's own
// id, so the copy has to carry the same one. A failed copy throws before the pool is touched.
void PrefabsCache::CreateInstance(CachablePrefab& cachablePrefab) {
  const std::string& name = cachablePrefab.GetSceneObject().Name();
  const InstantiateFunction& instantiate = GetInstantiateFunction();
  engine::SceneObject* copy = instantiate(cachablePrefab.GetSceneObject());
  if (!copy) throw std::runtime_error("PrefabsCache could not copy \"" + name + "\"");
  auto* instance = copy->GetComponent<CachablePrefab>();
  if (!instance) {
    copy->GetWorld().Destroy(copy);
    throw std::runtime_error("PrefabsCache: the copy of \"" + name + "\" has no CachablePrefab");
  }
  copy->SetActive(false);
  PoolOf(cachablePrefab.PrefabId()).push_back({true, engine::Ref<CachablePrefab>(instance)});
}

engine::SceneObject* PrefabsCache::GetCachedInstanceForPrefab(CachablePrefab* cachablePrefab,
                                                              engine::Transform* originalTransform) {
  if (!cachablePrefab) return nullptr;
  const int prefabId = cachablePrefab->PrefabId();
  std::size_t index = 0;
  // With records 0 and 1 both taken, CreateInstance appends record 2 and the second pass finds it.
  // If the copy fails, the exception goes on to the caller.
  for (;;) {
    const auto& pool = PoolOf(prefabId);
    auto found = std::find_if(pool.begin(), pool.end(), IsUsable);
    if (found != pool.end()) {
      index = static_cast<std::size_t>(found - pool.begin());
      break;
    }
    CreateInstance(*cachablePrefab);
  }
  // Taken before it is shown, so that the instance's own hooks cannot be handed the same record.
  CachedObject& record = PoolOf(prefabId)[index];
  record.IsFree = false;
  // Hooks run below may grow the pool and move its records, so the reference is not used after
  // this copy of the handle.
  engine::Ref<CachablePrefab> instance = record.CachedInstance;
  engine::SceneObject& object = instance->GetSceneObject();
  if (originalTransform) object.GetTransform().SetParent(originalTransform, false);
  object.SetActive(true);
  // Runs after the record is taken, so that it no longer counts as the spare. Priority 1 queues
  // the next copy instead of making it within this call.
  CheckPrefabForCache(cachablePrefab, 1);
  return &object;
}

void PrefabsCache::FreeCachedInstance(CachablePrefab* cachablePrefab) {
  if (!cachablePrefab) return;
  // Hooks run by hiding the object may destroy it, so this handle is tested before the object is
  // used again.
  engine::Ref<CachablePrefab> instance(cachablePrefab);
  cachablePrefab->GetSceneObject().SetActive(false);
  if (!instance) return;
  auto& pool = PoolOf(instance->PrefabId());
  auto found = std::find_if(pool.begin(), pool.end(),
                            [&](const CachedObject& record) { return record.CachedInstance == instance; });
  // Freeing an instance twice finds the same record again and adds no duplicate.
  if (found != pool.end()) {
    found->IsFree = true;
  } else {
    pool.push_back({true, instance});
  }
}

void PrefabsCache::CheckPrefabForCache(CachablePrefab* cachablePrefab, int priority) {
  if (!cachablePrefab) return;
  const int prefabId = cachablePrefab->PrefabId();
  const auto& pool = PoolOf(prefabId);
  if (std::any_of(pool.begin(), pool.end(), IsUsable)) return;
  // Templates with the same id share one entry, and an entry already queued ends the call for
  // priority 0 too. Entries whose template is destroyed do not count.
  if (std::any_of(_cacheQueue.begin(), _cacheQueue.end(),
                  [prefabId](const QueuedObject& q) { return q.Prefab && q.Prefab->PrefabId() == prefabId; })) {
    return;
  }
  if (priority == 0) {
    CreateInstance(*cachablePrefab);
    return;
  }
  _cacheQueue.push_back({priority, engine::Ref<CachablePrefab>(cachablePrefab)});
  _resortQueue = true;
}

engine::Routine PrefabsCache::CacheRoutine() {
  for (;;) {
    co_await engine::EndOfFrame();
    if (_resortQueue) {
      _resortQueue = false;
      // Priorities 1, 3, 2 become 3, 2, 1, and pop_back takes the 1. Among equal priorities the
      // one queued last is served first. Popping keeps the order, so only a new entry calls for
      // sorting.
      std::stable_sort(_cacheQueue.begin(), _cacheQueue.end());
    }
    if (_cacheQueue.empty()) continue;
    QueuedObject next = _cacheQueue.back();
    _cacheQueue.pop_back();
    // A template destroyed since it was queued costs nothing and is passed over.
    if (!next.Prefab) continue;
    // Catching here keeps one failed copy from ending the routine; its entry is not queued again.
    try {
      CreateInstance(*next.Prefab);
    } catch (const std::exception& error) {
      engine::Log::Error(error.what());
    }
    // Also reached after a failed copy, whereas an empty queue or a destroyed template skips this
    // wait.
    co_await engine::Seconds(1.0);
  }
}

}  // namespace Vantor::Utils::Cache

ENGINE_REGISTER_COMPONENT(Vantor::Utils::Cache::PrefabsCache, "PrefabsCache")
