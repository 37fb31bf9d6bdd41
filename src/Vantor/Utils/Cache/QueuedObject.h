#pragma once

#include "Vantor/Utils/Cache/CachablePrefab.h"
#include "engine/Ref.h"

namespace Vantor::Utils::Cache {

// A spare waiting to be made: smaller priority numbers are served first.
struct QueuedObject {
  int Priority = 0;
  engine::Ref<CachablePrefab> Prefab;

  // Larger numbers first, so that the entry to serve next is the last one.
  bool operator<(const QueuedObject& other) const { return Priority > other.Priority; }
};

}  // namespace Vantor::Utils::Cache
