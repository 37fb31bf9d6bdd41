/*
 * Hands a name straight to the engine's animator, which computes the hash.
 */
#include "Vantor/Utils/Cache/AnimatorStringsHashesCache.h"

#include "engine/animation/Animator.h"

namespace Vantor::Utils::Cache {

int AnimatorStringsHashesCache::GetStringHash(std::string_view animatorString) {
  return engine::Animator::StringToHash(animatorString);
}

}  // namespace Vantor::Utils::Cache
