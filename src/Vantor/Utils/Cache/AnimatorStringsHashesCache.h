#pragma once

#include <string_view>

namespace Vantor::Utils::Cache {

// The animator's hash of a state or parameter name, computed on each call (nothing is stored).
// Names hash with 32-bit FNV-1a over their bytes: stable across runs and platforms. It is the
// engine animator's own hash (engine::Animator::StringToHash), so hashes given to an animator match.
class AnimatorStringsHashesCache {
 public:
  static int GetStringHash(std::string_view animatorString);
};

}  // namespace Vantor::Utils::Cache
