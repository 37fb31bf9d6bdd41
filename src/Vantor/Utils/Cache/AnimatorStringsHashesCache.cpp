#include "Vantor/Utils/Cache/AnimatorStringsHashesCache.h"

#include <cstdint>

namespace Vantor::Utils::Cache {

int AnimatorStringsHashesCache::GetStringHash(std::string_view animatorString) {
  std::uint32_t hash = 2166136261u;
  for (unsigned char c : animatorString) {
    hash ^= c;
    hash *= 16777619u;
  }
  return static_cast<int>(hash);
}

}  // namespace Vantor::Utils::Cache
