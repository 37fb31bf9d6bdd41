/*
 * Saves by activating the active player again under its own name; without a store or an active
 * profile of this type, nothing happens.
 */
#include "Game/Profile/ProfileSaver.h"

#include "Game/Profile/KestraPlayerProfile.h"
#include "Vantor/Common/Profiles/ProfileManager.h"

namespace Profile {

void ProfileSaver::SaveProfile() {
  auto* store = Vantor::Common::Profiles::ProfileManager::Instance();
  if (store == nullptr) return;
  if (const auto* profile = store->GetActiveProfile<KestraPlayerProfile>()) {
    store->SetActiveProfile<KestraPlayerProfile>(profile->PlayerName());
  }
}

}  // namespace Profile
