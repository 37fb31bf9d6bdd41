#pragma once

#include <functional>
#include <map>
#include <vector>

#include "Vantor/Utils/Cache/CachablePrefab.h"
#include "Vantor/Utils/Cache/CachedObject.h"
#include "Vantor/Utils/Cache/QueuedObject.h"
#include "Vantor/Utils/Singleton/SceneSingleton.h"
#include "engine/Routine.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace engine {
template <class T>
class TypeDescription;
}

namespace Vantor::Utils::Cache {

// The scene's pool of reusable instances of templates that carry a CachablePrefab. Callers take an
// instance, show it and hand it back instead of destroying it. The pool keeps one spare of each
// template in use and makes spares in the background, one per second of game time at most, at the
// end of a frame. Instances are never destroyed by the pool; those destroyed elsewhere are skipped.
class PrefabsCache : public Singleton::SceneSingleton<PrefabsCache> {
 public:
  // How templates are copied: a whole copy of the template's scene object, with no parent. The
  // content layer installs its template copy at start-up; the cache has no other way to copy.
  using InstantiateFunction = std::function<engine::SceneObject*(const engine::SceneObject& original)>;
  static void SetInstantiateFunction(InstantiateFunction instantiate);
  static const InstantiateFunction& GetInstantiateFunction();

  // No authored fields. A scene places its own cache when objects built with the scene take
  // instances at once: the previous scene's cache is gone then and waits for the next scene switch.
  static void Describe(engine::TypeDescription<PrefabsCache>& d);

  void Init() override;
  void OnDestroyed() override;

  // An active instance of the template, parented to originalTransform (keeping its local placement)
  // when one is given; none for no template.
  engine::SceneObject* GetCachedInstanceForPrefab(CachablePrefab* cachablePrefab,
                                                  engine::Transform* originalTransform = nullptr);
  // Hides the instance and makes it available again; an object the pool never made joins the pool.
  void FreeCachedInstance(CachablePrefab* cachablePrefab);
  // Makes sure a spare of the template exists or is queued; priority 0 makes it at once.
  void CheckPrefabForCache(CachablePrefab* cachablePrefab, int priority);

  const std::vector<QueuedObject>& CacheQueue() const { return _cacheQueue; }
  // Every pooled instance of that template, in creation order (empty when there is none).
  const std::vector<CachedObject>& CachedInstances(int prefabId) const;

 private:
  std::vector<CachedObject>& PoolOf(int prefabId) { return _cachedInstances[prefabId]; }
  void CreateInstance(CachablePrefab& cachablePrefab);
  engine::Routine CacheRoutine();

  bool _resortQueue = false;
  std::vector<QueuedObject> _cacheQueue;
  std::map<int, std::vector<CachedObject>> _cachedInstances;
  engine::RoutineHandle _cacheCoroutine;
};

}  // namespace Vantor::Utils::Cache
