/*
 * Binds the two ids of a pool marker to authored data and registers the component under its name.
 */
#include "Vantor/Utils/Cache/CachablePrefab.h"

#include "engine/content/Registration.h"

namespace Vantor::Utils::Cache {

void CachablePrefab::Describe(engine::TypeDescription<CachablePrefab>& d) {
  d.Field("prefabId", &CachablePrefab::_prefabId);
  // May be left out of the data, unlike the pool key.
  d.Optional("instanceId", &CachablePrefab::_instanceId);
}

}  // namespace Vantor::Utils::Cache

ENGINE_REGISTER_COMPONENT(Vantor::Utils::Cache::CachablePrefab, "CachablePrefab")
