#pragma once

#include "Vantor/Utils/Cache/CachablePrefab.h"
#include "engine/Ref.h"

namespace Vantor::Utils::Cache {

// One pooled instance and whether it may be handed out. The instance may be destroyed elsewhere;
// the handle then tests false and the record is skipped.
struct CachedObject {
  bool IsFree = true;
  engine::Ref<CachablePrefab> CachedInstance;
};

}  // namespace Vantor::Utils::Cache
