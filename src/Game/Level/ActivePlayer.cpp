/*
 * Looks up the active player in the profile store at each call and keeps no pointer; without a
 * store or player, the callers here fall back to a default, to off or to doing nothing.
 */
#include "Game/Level/ActivePlayer.h"

#include <string>

#include "Game/Profile/KestraPlayerProfile.h"
#include "Vantor/Common/Profiles/ProfileManager.h"

namespace Level {

using ::Profile::KestraPlayerProfile;
using ::Vantor::Common::Profiles::ProfileManager;

KestraPlayerProfile* ActivePlayer() {
  ProfileManager* store = ProfileManager::ExistingInstance();
  return store ? store->GetActiveProfile<KestraPlayerProfile>() : nullptr;
}

int ActiveGameMode() {
  const KestraPlayerProfile* player = ActivePlayer();
  return player ? player->GameMode() : KestraPlayerProfile::DefaultGameMode;
}

bool ActivePlayerFlag(const char* name) {
  const KestraPlayerProfile* player = ActivePlayer();
  // The cast drops the fraction: 1.9 counts as on, 0.9 and 2.0 as off.
  return player && name && static_cast<int>(player->GetPersistentResourceCount(name)) == 1;
}

void SaveActivePlayer() {
  ProfileManager* store = ProfileManager::ExistingInstance();
  const KestraPlayerProfile* player = store ? store->GetActiveProfile<KestraPlayerProfile>() : nullptr;
  if (!player) return;
  // The name is copied first because activating replaces the profile object that holds it.
  const std::string playerName = player->PlayerName();
  store->SetActiveProfile<KestraPlayerProfile>(playerName);
}

}  // namespace Level
