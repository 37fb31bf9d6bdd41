/*
 * Reaches the active player's profile through the profile store and answers null or 0 when there
 * is none, sparing callers a check of the store.
 */
#include "Game/Meta/MetaProfile.h"

#include "Game/Profile/KestraPlayerProfile.h"
#include "Vantor/Common/Profiles/ProfileManager.h"

namespace Meta {

Profile::KestraPlayerProfile* ActiveMetaProfile() {
  auto* store = Vantor::Common::Profiles::ProfileManager::ExistingInstance();
  return store ? store->GetActiveProfile<Profile::KestraPlayerProfile>() : nullptr;
}

int MetaCounter(std::string_view name) {
  const auto* profile = ActiveMetaProfile();
  // The cast drops the fraction: 2.9 reads as 2.
  return profile ? static_cast<int>(profile->GetPersistentResourceCount(name)) : 0;
}

}  // namespace Meta
