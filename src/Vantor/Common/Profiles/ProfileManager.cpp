#include "Vantor/Common/Profiles/ProfileManager.h"

#include <signal.h>
#include <sys/types.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>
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
  bool corruptedProfileKept = false;
};

StoreStatics& Statics() {
  static StoreStatics statics;
  return statics;
}

// A profile file that exists but cannot be read for a reason other than its content (permissions,
// a failing disk): the file may be intact, so it stays where it is and its player stays listed.
class ProfileManagerUnreadable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Profiles hold a few KiB; a file of this size is not one.
constexpr std::size_t ProfileManagerMaxFileBytes = 64 * 1024 * 1024;

// The bytes of a profile or index file. Throws ProfileManagerUnreadable when the file may be intact
// and SerializationError when it is not a readable file at all (a pipe, a folder, far too large).
std::string ProfileManagerReadFile(const fs::path& file) {
  Files::ReadResult read = Files::Read(file, ProfileManagerMaxFileBytes);
  switch (read.failure) {
    case Files::ReadFailure::None:
      return std::move(*read.bytes);
    case Files::ReadFailure::Denied:
    case Files::ReadFailure::Error:
      throw ProfileManagerUnreadable(read.error + "; the file is left where it is");
    case Files::ReadFailure::Missing:
    case Files::ReadFailure::NotRegular:
    case Files::ReadFailure::TooLarge:
      break;
  }
  throw SerializationError(read.error);
}

// ".<file>.<pid>.<n>.tmp", the name Files::WriteAtomic gives its temporary file: the writer's
// process id, or 0 for a name not of that form.
pid_t ProfileManagerTemporaryOwner(const std::string& name) {
  if (name.size() < 8 || name.front() != '.' || !name.ends_with(".tmp")) return 0;
  const std::string stem = name.substr(0, name.size() - 4);
  const std::size_t counterDot = stem.rfind('.');
  if (counterDot == std::string::npos || counterDot == 0) return 0;
  const std::size_t pidDot = stem.rfind('.', counterDot - 1);
  if (pidDot == std::string::npos || pidDot == 0) return 0;
  const std::string counter = stem.substr(counterDot + 1);
  const std::string pid = stem.substr(pidDot + 1, counterDot - pidDot - 1);
  auto digits = [](const std::string& text) {
    return !text.empty() && text.size() <= 9 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (!digits(counter) || !digits(pid)) return 0;
  return static_cast<pid_t>(std::stol(pid));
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
bool ProfileManager::CorruptedProfileKept() { return Statics().corruptedProfileKept; }
void ProfileManager::SetCorruptedProfileKept(bool kept) { Statics().corruptedProfileKept = kept; }

void ProfileManager::Init() {
  if (LockedOut()) return;
  _initialized = true;
  _profileCollectionPath = ProfilesPath() / std::string(CollectionFileName);
  RemoveStaleTemporaries();
  LoadIndex();
}

void ProfileManager::RemoveStaleTemporaries() const {
  std::error_code error;
  for (fs::directory_iterator it(ProfilesPath(), error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    const pid_t owner = ProfileManagerTemporaryOwner(name);
    // A process that is still running may be writing it (the lock may not have been taken).
    if (owner <= 0 || owner == ::getpid() || ::kill(owner, 0) == 0 || errno != ESRCH) continue;
    if (auto removed = Files::Remove(it->path()); removed) {
      Log::Message("removed " + Quoted(it->path()) + ", left by a save that did not finish");
    } else {
      Log::Warning(removed.error);
    }
  }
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

std::unique_ptr<PlayerProfile> ProfileManager::ReadProfile(const fs::path& file) const {
  if (file.empty()) throw SerializationError("not a usable player name");
  std::unique_ptr<PlayerProfile> profile = ProfileFormat::DecodeProfile(ProfileManagerReadFile(file));
  // Another class's data is no profile of ours: dropping it quietly would lose its player.
  if (profile == nullptr) throw SerializationError("holds no player profile of this game");
  return profile;
}

void ProfileManager::LoadIndex() {
  const fs::path& directory = ProfilesPath();
  bool read = false;
  if (!Files::Exists(directory)) {
    if (auto created = Files::CreateDirectories(directory); !created) Log::Error(created.error);
  } else if (Files::Exists(_profileCollectionPath)) {
    try {
      if (std::optional<ProfileCollection> collection =
              ProfileFormat::DecodeCollection(ProfileManagerReadFile(_profileCollectionPath))) {
        _profileCollection = std::move(*collection);
        read = true;
      } else {
        // Not an index: keep it out of the way of the index that is written next.
        Log::Error(Quoted(_profileCollectionPath) + ": holds no player index");
        SetAside(_profileCollectionPath);
      }
    } catch (const ProfileManagerUnreadable& error) {
      // The index may be intact: it is not replaced in this run, and the players are found from
      // their files.
      Log::Error(Quoted(_profileCollectionPath) + ": " + error.what() + "; it is not rewritten in this run");
      _keepIndex = true;
      _profileCollection = ProfileCollection();
      Reconcile();
      read = true;
    } catch (const std::exception& error) {
      Log::Error(Quoted(_profileCollectionPath) + ": " + error.what());
      SetAside(_profileCollectionPath);
    }
  }
  if (read) {
    if (!_keepIndex) Reconcile();
  } else {
    // The directory is not scanned: profile files already there are listed on a later start,
    // when the index written in this run is reconciled.
    _profileCollection = ProfileCollection();
  }
  const auto& active = _profileCollection.ActiveProfileName();
  if (active && !active->empty()) LoadActiveProfile();
}

void ProfileManager::Reconcile() {
  // Something named like a profile that is no file (a folder, a pipe) is reported and moved away,
  // like an unreadable file, so that it neither hides a player nor blocks a save.
  std::error_code error;
  std::vector<fs::path> strays;
  for (fs::directory_iterator it(ProfilesPath(), error), end; !error && it != end; it.increment(error)) {
    const std::string fileName = it->path().filename().string();
    std::error_code status;
    if (fileName.ends_with(ProfileFileName::Extension) && !it->is_regular_file(status)) strays.push_back(it->path());
  }
  for (const fs::path& stray : strays) {
    Log::Error(Quoted(stray) + ": not a regular file, so no player profile");
    SetAside(stray);
  }
  std::vector<std::string> onDisk;
  for (const fs::path& file : Files::List(ProfilesPath())) {
    const std::string fileName = file.filename().string();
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
  if (!active || std::find(listed.begin(), listed.end(), *active) == listed.end()) {
    _profileCollection.SetActiveProfileName(listed.empty() ? std::nullopt : std::optional<std::string>(listed.front()));
  }
}

void ProfileManager::LoadActiveProfile() {
  const std::string name = _profileCollection.ActiveProfileName().value_or(std::string());
  const fs::path file = FileFor(name);
  try {
    std::unique_ptr<PlayerProfile> profile = ReadProfile(file);
    // The file's own name field does not decide where the profile is saved next.
    if (profile != nullptr) profile->SetPlayerName(name);
    _activeProfile = std::move(profile);
  } catch (const ProfileManagerUnreadable& error) {
    // Not damaged, only not readable now: the player stays listed and the file stays.
    Log::Error(Quoted(file) + ": " + error.what());
    SetCorruptedProfileName(name);
    SetCorruptedProfileKept(true);
    _activeProfile.reset();
    SetCurrentProfileCorrupted(true);
  } catch (const std::exception& error) {
    Log::Error((file.empty() ? "player \"" + name + "\"" : Quoted(file)) + ": " + error.what());
    SetCorruptedProfileName(name);
    SetCorruptedProfileKept(false);
    SetAside(file);
    auto& names = _profileCollection.ProfileNames();
    names.erase(std::remove(names.begin(), names.end(), name), names.end());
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

void ProfileManager::WriteIndex() {
  if (_keepIndex) return;
  try {
    if (auto written = Files::WriteAtomic(_profileCollectionPath, ProfileFormat::EncodeCollection(_profileCollection));
        !written) {
      Log::Error(written.error + "; the player index in memory is kept");
    }
  } catch (const std::exception& error) {
    Log::Error("cannot write " + Quoted(_profileCollectionPath) + ": " + error.what());
  }
}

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

  const bool reloading = _activeProfile != nullptr && _profileCollection.ActiveProfileName() == profileName;
  const bool written = _activeProfile != nullptr ? WriteActiveProfile() : true;
  _profileCollection.SetActiveProfileName(profileName);

  if (listed && reloading) {
    // A save: replace the object by what the file now holds, unless the file did not take it.
    if (written) {
      const fs::path file = FileFor(profileName);
      try {
        std::unique_ptr<PlayerProfile> fresh = ReadProfile(file);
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
      } catch (const ProfileManagerUnreadable& error) {
        // A new profile saved under that name would destroy a file that may be intact.
        Log::Error(Quoted(file) + ": " + error.what() + "; player \"" + profileName + "\" is not created");
        return false;
      } catch (const std::exception& error) {
        Log::Error(Quoted(file) + ": " + error.what());
        profile.reset();
        SetAside(file);
      }
    }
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
