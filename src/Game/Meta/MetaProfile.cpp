#include "Game/Meta/MetaProfile.h"

#include <algorithm>
#include <cmath>

#include "Game/Profile/KestraPlayerProfile.h"
#include "Vantor/Common/Profiles/ProfileManager.h"

namespace Meta {

Profile::KestraPlayerProfile* ActiveMetaProfile() {
  auto* store = Vantor::Common::Profiles::ProfileManager::ExistingInstance();
  return store ? store->GetActiveProfile<Profile::KestraPlayerProfile>() : nullptr;
}

int MetaCounter(std::string_view name) {
  const auto* profile = ActiveMetaProfile();
  if (!profile) return 0;
  const float count = profile->GetPersistentResourceCount(name);
  // A damaged profile may hold any float; one past the range of int would make the cast undefined.
  if (!std::isfinite(count)) return 0;
  constexpr float kMetaCounterLimit = 2.0e9f;
  return static_cast<int>(std::clamp(count, -kMetaCounterLimit, kMetaCounterLimit));
}

}  // namespace Meta
