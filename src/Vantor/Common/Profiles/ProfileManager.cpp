/*
 * Keeps three things in step: the list of players, the active player's profile in memory and the
 * files of both on disk. Init loads the index, matches it against the directory and loads the
 * active profile; later changes go through Activate, RenameActiveProfile and Delete, which write
 * the index after a change. The active name in the index, not the name inside a profile, decides
 * which file a profile is written to, so the order of changing that name and writing the profile
 * matters throughout. Directory, lock-out and corruption report are process-wide statics, because
 * the first two are read as early as Init.
 */
#include "Vantor/Common/Profiles/ProfileManager.h"

#include <algorithm>
#include <system_error>

#include "Vantor/Common/Profiles/ProfileFileName.h"
#include "Vantor/Common/Profiles/Serialization/SerializationError.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace Vantor::Common::Profiles {

namespace fs = std::filesystem;
using engine::Files;
using engine::Log;
using Serialization::SerializationError;

namespace {

struct StoreStatics {
  fs::path profilesPath;
  bool currentProfileCorrupted = false;
  bool lockedOut = false;
  std::string corruptedProfileName;
};

StoreStatics& Statics() {
  static StoreStatics statics;
  return statics;
}

// Built by appending: g++ 12 warns falsely about concatenating a literal in front of a string.
std::string Quoted(const fs::path& path) {
  std::string text(1, '"');
  text += path.string();
  text += '"';
  return text;
}

}  // namespace

const fs::path& ProfileManager::ProfilesPath() { return Statics().profilesPath; }
void ProfileManager::SetProfilesPath(fs::path path) { Statics().profilesPath = std::move(path); }
bool ProfileManager::LockedOut() { return Statics().lockedOut; }
void ProfileManager::SetLockedOut(bool lockedOut) { Statics().lockedOut = lockedOut; }
bool ProfileManager::CurrentProfileCorrupted() { return Statics().currentProfileCorrupted; }
void ProfileManager::SetCurrentProfileCorrupted(bool corrupted) { Statics().currentProfileCorrupted = corrupted; }
const std::string& ProfileManager::CorruptedProfileName() { return Statics().corruptedProfileName; }
void ProfileManager::SetCorruptedProfileName(std::string name) { Statics().corruptedProfileName = std::move(name); }

// When locked out, _initialized stays false, and that one flag makes Activate,
// RenameActiveProfile, Delete and SaveAtExit return before they touch a file.
void ProfileManager::Init() {
  if (LockedOut()) return;
  _initialized = true;
  // The index path is fixed here, while FileFor asks for ProfilesPath at each call. Changing the
  // directory after Init would therefore send player files to the new place and leave the index in
  // the old one.
  _profileCollectionPath = ProfilesPath() / std::string(CollectionFileName);
  LoadIndex();
}

void ProfileManager::OnDestroyed() {
  ApplicationSingleton<ProfileManager>::OnDestroyed();
  // A duplicate that removed itself never became the store and has nothing to save.
  if (_initialized) SaveAtExit();
}

void ProfileManager::SaveAtExit() {
  if (!_initialized || _savedAtExit || LockedOut()) return;
  // Set before the writes, so a failed final save is logged but not tried again by OnDestroyed.
  _savedAtExit = true;
  // The profile goes first: the index then names a player whose file has already been brought up
  // to date.
  if (_activeProfile != nullptr) WriteActiveProfile();
  WriteIndex();
}

fs::path ProfileManager::FileFor(std::string_view name) const { return ProfileFileName::FileFor(ProfilesPath(), name); }

bool ProfileManager::IsListed(std::string_view name) const {
  const auto& names = _profileCollection.ProfileNames();
  return std::find(names.begin(), names.end(), name) != names.end();
}

// An exact match is not a clash, since that is the same player. With "Anna" listed, "anna" clashes
// if SameFile treats the two as one file, unless "Anna" is passed as `except`, as a rename does
// with the old name.
std::optional<std::string> ProfileManager::FileClash(std::string_view name, std::string_view except) const {
  for (const std::string& listed : _profileCollection.ProfileNames()) {
    if (listed != except && listed != name && ProfileFileName::SameFile(listed, name)) return listed;
  }
  return std::nullopt;
}

void ProfileManager::SetAside(const fs::path& file) const {
  if (!Files::Exists(file)) return;
  fs::path target = file.string() + ".corrupt";
  // Looks for a free name so that an earlier set-aside file is not replaced: "Kim.profile.corrupt"
  // first, then "Kim.profile.corrupt.1", "Kim.profile.corrupt.2" and so on.
  for (int n = 1; Files::Exists(target); ++n) target = file.string() + ".corrupt." + std::to_string(n);
  if (auto moved = Files::Rename(file, target); !moved) {
    Log::Error(moved.error + "; the unreadable file stays where it is");
  } else {
    Log::Warning("unreadable file " + Quoted(file) + " set aside as " + Quoted(target));
  }
}

// Unusable names and unreadable files become exceptions here, so callers handle them in the same
// catch as broken contents. Null is left for the one case of a readable file whose root gives no
// registered profile class.
std::unique_ptr<PlayerProfile> ProfileManager::ReadProfile(const fs::path& file) const {
  if (file.empty()) throw SerializationError("not a usable player name");
  const std::optional<std::string> bytes = Files::ReadAll(file);
  if (!bytes) throw SerializationError("the file cannot be read");
  return ProfileFormat::DecodeProfile(*bytes);
}

void ProfileManager::LoadIndex() {
  const fs::path& directory = ProfilesPath();
  // Stays false for a new directory, a missing index and a broken one alike; all three start with
  // an empty collection.
  bool read = false;
  if (!Files::Exists(directory)) {
    if (auto created = Files::CreateDirectories(directory); !created) Log::Error(created.error);
  } else if (Files::Exists(_profileCollectionPath)) {
    try {
      const std::optional<std::string> bytes = Files::ReadAll(_profileCollectionPath);
      if (!bytes) throw SerializationError("the file cannot be read");
      if (std::optional<ProfileCollection> collection = ProfileFormat::DecodeCollection(*bytes)) {
        _profileCollection = std::move(*collection);
        read = true;
      } else {
        // Not an index: keep it out of the way of the index that is written next.
        Log::Error(Quoted(_profileCollectionPath) + ": holds no player index");
        // WriteIndex writes to this same path, so without the move the next save would replace the
        // old contents.
        SetAside(_profileCollectionPath);
      }
    } catch (const std::exception& error) {
      Log::Error(Quoted(_profileCollectionPath) + ": " + error.what());
      SetAside(_profileCollectionPath);
    }
  }
  if (read) {
    Reconcile();
  } else {
    // The directory is not scanned: profile files already there are listed on a later start,
    // when the index written in this run is reconciled.
    _profileCollection = ProfileCollection();
  }
  const auto& active = _profileCollection.ActiveProfileName();
  // Runs after Reconcile, so the name loaded here is one that had a file in the directory. The
  // profile class must already be registered by now, otherwise the load yields no profile.
  if (active && !active->empty()) LoadActiveProfile();
}

// Makes the list match the directory: index order is kept for names that still have a file,
// repeats are dropped, and files the index does not know are appended. With an index of B, A, B
// and files for A and C, the result is A, C; if B was active, A takes over. Only memory changes
// here; the file follows with the next WriteIndex.
void ProfileManager::Reconcile() {
  std::vector<std::string> onDisk;
  for (const fs::path& file : Files::List(ProfilesPath())) {
    const std::string fileName = file.filename().string();
    // The comparison is exact, so set-aside files ending in ".corrupt" or ".corrupt.1" are not
    // taken for players.
    if (!fileName.ends_with(ProfileFileName::Extension)) continue;
    std::string name = fileName.substr(0, fileName.size() - ProfileFileName::Extension.size());
    if (ProfileFileName::IsValid(name)) onDisk.push_back(std::move(name));
  }
  auto present = [&](const std::string& name) { return std::find(onDisk.begin(), onDisk.end(), name) != onDisk.end(); };

  std::vector<std::string> names;
  for (const std::string& name : _profileCollection.ProfileNames()) {
    const bool seen = std::find(names.begin(), names.end(), name) != names.end();
    if (!seen && ProfileFileName::IsValid(name) && present(name)) names.push_back(name);
  }
  for (const std::string& name : onDisk) {
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
  _profileCollection.ProfileNames() = std::move(names);

  const auto& active = _profileCollection.ActiveProfileName();
  const auto& listed = _profileCollection.ProfileNames();
  // Keeps the rule that the active name is a listed one, or absent when no player is left.
  if (!active || std::find(listed.begin(), listed.end(), *active) == listed.end()) {
    _profileCollection.SetActiveProfileName(listed.empty() ? std::nullopt : std::optional<std::string>(listed.front()));
  }
}

// Loads the file of the active name into _activeProfile. Null from ReadProfile is not treated as
// corruption: no profile is active, but the file and the list entry stay, so a later Activate can
// load it once its class is registered. An exception sets the file aside, takes the player off the
// list and raises the corruption flag.
void ProfileManager::LoadActiveProfile() {
  // A copy is needed: the name is still used below while entries are erased from the list.
  const std::string name = _profileCollection.ActiveProfileName().value_or(std::string());
  const fs::path file = FileFor(name);
  try {
    std::unique_ptr<PlayerProfile> profile = ReadProfile(file);
    // The file's own name field does not decide where the profile is saved next.
    if (profile != nullptr) profile->SetPlayerName(name);
    _activeProfile = std::move(profile);
  } catch (const std::exception& error) {
    Log::Error((file.empty() ? "player \"" + name + "\"" : Quoted(file)) + ": " + error.what());
    SetCorruptedProfileName(name);
    SetAside(file);
    auto& names = _profileCollection.ProfileNames();
    names.erase(std::remove(names.begin(), names.end(), name), names.end());
    // Drops the previous player's object as well; kept, it would be written to this player's file
    // by the next save, because the active name has already changed.
    _activeProfile.reset();
    SetCurrentProfileCorrupted(true);
  }
}

// Needs a non-null _activeProfile, which callers check first; the value_or argument is evaluated
// even when an active name is set. False means the file did not receive the profile, and the
// reason has been logged.
bool ProfileManager::WriteActiveProfile() {
  const std::string name = _profileCollection.ActiveProfileName().value_or(_activeProfile->PlayerName());
  _activeProfile->SetPlayerName(name);
  const fs::path file = FileFor(name);
  if (file.empty()) {
    Log::Error("cannot save player \"" + name + "\": " + ProfileFileName::Problem(name));
    return false;
  }
  std::string bytes;
  try {
    // Encoding finishes before the file is touched, so a profile that fails to encode leaves the
    // previous save in place.
    bytes = ProfileFormat::EncodeProfile(*_activeProfile);
  } catch (const std::exception& error) {
    Log::Error("cannot save " + Quoted(file) + ": " + error.what());
    return false;
  }
  if (auto written = Files::WriteAtomic(file, bytes); !written) {
    Log::Error(written.error);
    return false;
  }
  return true;
}

// Failures are logged and not reported to the caller. The list can be recovered, since Reconcile
// rebuilds it from the profile files at a later start if an older index is still readable.
void ProfileManager::WriteIndex() {
  try {
    if (auto written = Files::WriteAtomic(_profileCollectionPath, ProfileFormat::EncodeCollection(_profileCollection));
        !written) {
      Log::Error(written.error + "; the player index in memory is kept");
    }
  } catch (const std::exception& error) {
    Log::Error("cannot write " + Quoted(_profileCollectionPath) + ": " + error.what());
  }
}

// Handles three cases after saving the outgoing profile: the active player again (save and read
// back), another listed player (load), and an unlisted one (adopt its file or create it). The name
// checks come before the first change, so a refusal leaves files and memory as they were. True
// means the switch was made; a listed player whose file turned out broken is reported through
// CurrentProfileCorrupted.
bool ProfileManager::Activate(const std::string& profileName, const ProfileFormat::Factory& create) {
  if (!_initialized) return false;
  if (const std::string problem = ProfileFileName::Problem(profileName); !problem.empty()) {
    Log::Error("player name \"" + profileName + "\" " + problem);
    return false;
  }
  const bool listed = IsListed(profileName);
  if (!listed) {
    if (auto clash = FileClash(profileName, {})) {
      Log::Error("player name \"" + profileName + "\" would share a file with player \"" + *clash + "\"");
      return false;
    }
  }

  // Has to be worked out before the active name is set below, after which the comparison would
  // hold for every call.
  const bool reloading = _activeProfile != nullptr && _profileCollection.ActiveProfileName() == profileName;
  // Must run before the name changes: WriteActiveProfile takes its file from the active name, so
  // in the other order the outgoing player's data would land in the new player's file.
  const bool written = _activeProfile != nullptr ? WriteActiveProfile() : true;
  _profileCollection.SetActiveProfileName(profileName);

  if (listed && reloading) {
    // A save: replace the object by what the file now holds, unless the file did not take it.
    if (written) {
      const fs::path file = FileFor(profileName);
      try {
        std::unique_ptr<PlayerProfile> fresh = ReadProfile(file);
        // Null would otherwise replace the profile in memory; throwing sends this case to the same
        // catch as a broken file, which keeps the old object.
        if (fresh == nullptr) throw SerializationError("holds no player profile");
        fresh->SetPlayerName(profileName);
        _activeProfile = std::move(fresh);
      } catch (const std::exception& error) {
        Log::Error(Quoted(file) + ": reading the saved profile back failed: " + error.what() +
                   "; the profile in memory stays active");
      }
    }
  } else if (listed) {
    LoadActiveProfile();
  } else {
    const fs::path file = FileFor(profileName);
    std::unique_ptr<PlayerProfile> profile;
    // A player not in the index whose file is there (the index was lost): take the file.
    if (Files::Exists(file)) {
      try {
        profile = ReadProfile(file);
        if (profile == nullptr) throw SerializationError("holds no player profile");
      } catch (const std::exception& error) {
        Log::Error(Quoted(file) + ": " + error.what());
        profile.reset();
        // Moves the broken file away, because the profile created below is later saved under the
        // same path.
        SetAside(file);
      }
    }
    // `create` must return an object, as the result is used at once. The new profile has no file
    // yet; it gets one at the next save.
    if (profile == nullptr) profile = create();
    profile->SetPlayerName(profileName);
    _activeProfile = std::move(profile);
    _profileCollection.ProfileNames().push_back(profileName);
  }
  WriteIndex();
  return true;
}

// Checks everything first, then changes the names, writes the profile under the new name, writes
// the index and finally removes the old file. If the program stops before that removal, both files
// exist and Reconcile lists the old name again at the next start.
bool ProfileManager::RenameActiveProfile(std::string profileName) {
  if (!_initialized) return false;
  if (_activeProfile == nullptr || !_profileCollection.ActiveProfileName()) {
    Log::Error("there is no active player to rename");
    return false;
  }
  const std::string oldName = *_profileCollection.ActiveProfileName();
  if (profileName == oldName) return true;
  if (const std::string problem = ProfileFileName::Problem(profileName); !problem.empty()) {
    Log::Error("player name \"" + profileName + "\" " + problem);
    return false;
  }
  if (IsListed(profileName)) {
    Log::Error("there is already a player \"" + profileName + "\"");
    return false;
  }
  if (auto clash = FileClash(profileName, oldName)) {
    Log::Error("player name \"" + profileName + "\" would share a file with player \"" + *clash + "\"");
    return false;
  }
  const fs::path oldFile = FileFor(oldName);
  const fs::path newFile = FileFor(profileName);
  std::error_code error;
  const bool oldExists = Files::Exists(oldFile);
  // On a system that ignores case both names can name the same file; only then may it exist.
  const bool sameFile = oldExists && Files::Exists(newFile) && fs::equivalent(oldFile, newFile, error);
  if (Files::Exists(newFile) && !sameFile) {
    Log::Error("cannot rename player \"" + oldName + "\": " + Quoted(newFile) + " already exists");
    return false;
  }
  const bool caseOnly = ProfileFileName::SameFile(profileName, oldName);
  // For a change such as "kim" to "Kim" the file is moved first. Writing alone could leave the old
  // spelling on a system that ignores case, or a second file on one that does not.
  if (caseOnly && oldExists) {
    if (auto moved = Files::Rename(oldFile, newFile); !moved) {
      Log::Error(moved.error);
      return false;
    }
  }

  auto& names = _profileCollection.ProfileNames();
  auto entry = std::find(names.begin(), names.end(), oldName);
  if (entry != names.end()) *entry = profileName;
  // Comes before the write because WriteActiveProfile derives both the file and the profile's own
  // name from it.
  _profileCollection.SetActiveProfileName(profileName);
  if (!WriteActiveProfile()) {
    // Undoes the steps above in memory and on disk. `entry` is still valid, since the list has not
    // grown or shrunk since the search.
    if (entry != names.end()) *entry = oldName;
    _profileCollection.SetActiveProfileName(oldName);
    _activeProfile->SetPlayerName(oldName);
    if (caseOnly && oldExists) Files::Rename(newFile, oldFile);
    return false;
  }
  WriteIndex();
  // After a case-only change the old path may name the very file just written, so removing it
  // would delete the player's data.
  if (!caseOnly) {
    if (auto removed = Files::Remove(oldFile); !removed) Log::Error(removed.error);
  }
  return true;
}

// Takes the name off the list, moves to another player if needed, and removes the file last.
bool ProfileManager::Delete(const std::string& profileName, const ProfileFormat::Factory& create) {
  if (!_initialized) return false;
  if (!IsListed(profileName)) {
    Log::Warning("there is no player \"" + profileName + "\" to delete");
    return false;
  }
  auto& names = _profileCollection.ProfileNames();
  // Also guarantees that names.front() exists after the erase below.
  if (names.size() <= 1) {
    Log::Warning("the last player \"" + profileName + "\" cannot be deleted");
    return false;
  }
  names.erase(std::find(names.begin(), names.end(), profileName));
  if (_profileCollection.ActiveProfileName() == profileName) {
    // Activate first saves the outgoing profile, here the deleted player's, and so writes its file
    // once more. That is why the file is removed only afterwards; removed earlier, it would come
    // back and be listed at the next start.
    Activate(names.front(), create);
  } else {
    WriteIndex();
  }
  const fs::path file = FileFor(profileName);
  if (!file.empty()) {
    if (auto removed = Files::Remove(file); !removed) Log::Error(removed.error);
  }
  return true;
}

}  // namespace Vantor::Common::Profiles
