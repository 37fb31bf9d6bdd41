#include "engine/HierarchyStamp.h"

namespace engine {

// Starts above 0, the stamp of a cache that was never filled.
std::atomic<std::uint64_t> HierarchyStamp::_stamp{1};

}  // namespace engine
