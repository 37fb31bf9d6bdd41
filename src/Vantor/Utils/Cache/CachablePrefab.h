#pragma once

#include "engine/Behaviour.h"
#include "engine/content/TypeDescription.h"

namespace Vantor::Utils::Cache {

// Marks a template as poolable. PrefabId is the pool key, the same on the template and on every
// instance made from it. The authored instance id is carried for the authoring tool only; it is not
// the engine's InstanceId() of this behaviour.
class CachablePrefab : public engine::Behaviour {
 public:
  int PrefabId() const { return _prefabId; }
  void SetPrefabId(int prefabId) { _prefabId = prefabId; }
  int AuthoredInstanceId() const { return _instanceId; }
  void SetAuthoredInstanceId(int instanceId) { _instanceId = instanceId; }

 static void Describe(engine::TypeDescription<CachablePrefab>& d);

 private:
  int _prefabId = 0;
  int _instanceId = 0;
};

}  // namespace Vantor::Utils::Cache
