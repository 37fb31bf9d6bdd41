#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Vantor/Common/Profiles/PlayerProfile.h"
#include "Vantor/Common/Profiles/ProfileCollection.h"
#include "Vantor/Common/Profiles/ProfileFormat.h"
#include "Vantor/Utils/Singleton/ApplicationSingleton.h"

namespace Vantor::Common::Profiles {

// The profile store: one file per player ("<name>.profile") and the index "profiles.collection"
// in the profiles directory. Exactly one profile is active; game code changes it in memory and
// saves by activating the same player again, which writes the file and replaces the object in
// memory by a copy read back from it, so the profile is fetched again at each use.
//
// Every write replaces its file atomically. A file that cannot be read is set aside as
// "<file>.corrupt" (or ".corrupt.N"), never deleted; one that may be intact but cannot be read now
// (permissions) stays where it is. Player names must be plain file names
// (ProfileFileName) and no two listed names may share one file on a system that ignores case.
//
// An application singleton: ProfileManager::Instance() creates it on first use and runs Init; when
// it goes at application exit it saves the active profile and the index once more.
class ProfileManager : public Vantor::Utils::Singleton::ApplicationSingleton<ProfileManager> {
 public:
  static constexpr std::string_view CollectionFileName = "profiles.collection";

  // The profiles directory; set before the store is first used.
  static const std::filesystem::path& ProfilesPath();
  static void SetProfilesPath(std::filesystem::path path);
  // Set when the active player's file could not be read; cleared by the screen that reports it.
  static bool CurrentProfileCorrupted();
  static void SetCurrentProfileCorrupted(bool corrupted);
  // Set when another running instance holds the profiles directory: the store then reads and
  // writes nothing (no index, no player, no final save) and every change is refused.
  static bool LockedOut();
  static void SetLockedOut(bool lockedOut);
  static const std::string& CorruptedProfileName();
  // Whether the active player's unreadable file was left where it is (it may not be read now, but
  // may be intact) rather than set aside.
  static bool CorruptedProfileKept();
  static void SetCorruptedProfileKept(bool kept);
  static void SetCorruptedProfileName(std::string name);

  ProfileManager() = default;
  ProfileManager(const ProfileManager&) = delete;
  ProfileManager& operator=(const ProfileManager&) = delete;

  // Loads the index from ProfilesPath, reconciles it with the profile files there and loads
  // the active player's profile.
  void Init() override;
  // The singleton's own clean-up, then the final save when this store was the instance.
  void OnDestroyed() override;
  // The final save: the active profile, then the index. Runs once; the application calls it
  // explicitly before it ends, and the store's own destruction then has nothing left to do.
  void SaveAtExit();

  const std::optional<std::string>& ActiveProfileName() const { return _profileCollection.ActiveProfileName(); }
  const std::vector<std::string>& GetProfileNames() const { return _profileCollection.ProfileNames(); }
  const std::filesystem::path& ProfileCollectionPath() const { return _profileCollectionPath; }

  template <typename TPlayerProfile>
  TPlayerProfile* GetActiveProfile() const {
    return dynamic_cast<TPlayerProfile*>(_activeProfile.get());
  }

  // Switches to a player (or re-loads the active one, which saves it), creating it when it is not
  // listed. False, with nothing changed, for a name that cannot be a file name or that would share
  // a file with a listed player's. The name is taken by value: saving is usually written as
  // SetActiveProfile(active profile's PlayerName()), and that object is replaced on the way.
  template <typename TPlayerProfile>
  bool SetActiveProfile(std::string profileName) {
    ProfileFormat::RegisterProfileClass<TPlayerProfile>();
    return Activate(profileName, [] { return std::make_unique<TPlayerProfile>(); });
  }

  // Renames the active player: the new file and the index are written before the old file goes.
  bool RenameActiveProfile(std::string profileName);

  // Removes a listed player and its file; when it was active, the first remaining player becomes
  // active. Does nothing for a name that is not listed or for the last player.
  template <typename TPlayerProfile>
  bool DeleteProfile(std::string profileName) {
    ProfileFormat::RegisterProfileClass<TPlayerProfile>();
    return Delete(profileName, [] { return std::make_unique<TPlayerProfile>(); });
  }

 private:
  // Removes the temporary files that saves of processes no longer running left behind.
  void RemoveStaleTemporaries() const;
  void LoadIndex();
  void Reconcile();
  void LoadActiveProfile();
  bool Activate(const std::string& profileName, const ProfileFormat::Factory& create);
  bool Delete(const std::string& profileName, const ProfileFormat::Factory& create);
  bool WriteActiveProfile();
  void WriteIndex();
  // Reads a profile file. Throws on a file that is broken or holds another class's data (to be set
  // aside), and a different error on one that may be intact but cannot be read now (left alone).
  std::unique_ptr<PlayerProfile> ReadProfile(const std::filesystem::path& file) const;
  void SetAside(const std::filesystem::path& file) const;
  bool IsListed(std::string_view name) const;
  // A listed name other than `except` that would share a file with `name`, or nothing.
  std::optional<std::string> FileClash(std::string_view name, std::string_view except) const;
  std::filesystem::path FileFor(std::string_view name) const;

  bool _initialized = false;
  bool _savedAtExit = false;
  // The index could not be read but may be intact: it is not replaced in this run.
  bool _keepIndex = false;
  std::filesystem::path _profileCollectionPath;
  ProfileCollection _profileCollection;
  std::unique_ptr<PlayerProfile> _activeProfile;
};

}  // namespace Vantor::Common::Profiles
