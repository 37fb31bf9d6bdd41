#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Game/Meta/Achievements.h"
#include "Game/Profile/EquipPart.h"
#include "Game/Profile/LevelResult.h"
#include "Vantor/Common/Profiles/PlayerProfile.h"

namespace Profile {

// Everything the game remembers about one player between runs.
class KestraPlayerProfile : public Vantor::Common::Profiles::PlayerProfile {
 public:
  static constexpr std::string_view ClassName = "Profile.KestraPlayerProfile";
  static constexpr std::string_view postfix = "CE";
  static constexpr std::int32_t DefaultGameMode = 1;

  // Start-up: fixes the profiles directory (ProfileLocation), takes the single-instance lock
  // there (Startup::ScreensizeManager), opens the store and makes sure a profile is active, the
  // empty-named one when there is none. Only the first call of a run acts. When another instance
  // holds the lock the store is not opened and this instance quits.
  static void Initialize();

  std::string_view FullClassName() const override { return ClassName; }
  std::string_view LibraryName() const override { return GameLibrary; }

  // The result of a level; a level never recorded gets a new incomplete record with 0 stars.
  LevelResult& GetLevelResult(std::string_view levelName);
  std::vector<LevelResult>& GetLevelResults() { return _levelResults; }
  const std::vector<LevelResult>& GetLevelResults() const { return _levelResults; }
  // Complete results with at least `stars` stars, in stored order.
  std::vector<LevelResult> GetLevelResults(std::int32_t stars) const;
  // Complete results whose name contains "bonus" in any letter case.
  std::vector<LevelResult> GetBonusLevelResults() const;
  std::vector<LevelResult> GetBonusLevelResults(std::int32_t stars) const;
  // The stars of every result, complete or not.
  std::int32_t TotalStarsCount() const;

  float GetPersistentResourceCount(std::string_view resourceName) const override;
  void SavePersistentResourceCount(std::string_view resourceName, float resourceCount) override;
  // The sum of the whole parts of every counter whose name contains `resourceName`.
  std::int32_t GetPersistentResourcesCount(std::string_view resourceName) const;
  const std::vector<Vantor::Common::Profiles::PeristentResource>& PeristentResources() const { return _peristentResources; }

  std::int32_t StarsConsumed() const { return _starsConsumed; }
  void ConsumeStars(std::int32_t count) { _starsConsumed += count; }

  std::int32_t GetAchievementsCount() const { return static_cast<std::int32_t>(_achievements.size()); }
  bool IsAchievementComplete(std::string_view achievementName) const;
  bool IsAchievementComplete(::Meta::Achievements achievement) const {
    return IsAchievementComplete(::Meta::AchievementName(achievement));
  }
  void CompleteAchievement(std::string_view achievementName);
  const std::vector<std::string>& Achievements() const { return _achievements; }

  // Back to a fresh player's progress; the name, window mode, cursor and volumes stay.
  void ResetAllResults();

  // 0 Easy, 1 Normal, 2 Hard.
  std::int32_t GameMode() const { return _gameMode; }
  void SetGameMode(std::int32_t mode) { _gameMode = mode; }
  std::int32_t AttackMouse() const { return _attackMouse; }
  void SetAttackMouse(std::int32_t value) { _attackMouse = value; }
  std::int32_t BougthItems() const { return _bougthItems; }
  void SetBougthItems(std::int32_t value) { _bougthItems = value; }
  std::int32_t BrokenRecords() const { return _brokenRecords; }
  void SetBrokenRecords(std::int32_t value) { _brokenRecords = value; }
  std::int32_t WarriorRemoved() const { return _warriorRemoved; }
  void SetWarriorRemoved(std::int32_t value) { _warriorRemoved = value; }
  std::int32_t BridgesRestores() const { return _bridgesRestores; }
  void SetBridgesRestores(std::int32_t value) { _bridgesRestores = value; }
  std::int32_t PortalActivated() const { return _portalActivated; }
  void SetPortalActivated(std::int32_t value) { _portalActivated = value; }
  std::int32_t MouseEatResource() const { return _mouseEatResource; }
  void SetMouseEatResource(std::int32_t value) { _mouseEatResource = value; }
  std::int32_t SandglassUsed() const { return _sandglassUsed; }
  void SetSandglassUsed(std::int32_t value) { _sandglassUsed = value; }
  std::int32_t CompletedBonusLevels() const { return _completedBonusLevels; }
  void SetCompletedBonusLevels(std::int32_t value) { _completedBonusLevels = value; }
  // For each body part, the name of the equipped item.
  std::map<EquipPart, std::string>& Equip() { return _equip; }
  const std::map<EquipPart, std::string>& Equip() const { return _equip; }

 protected:
  void WriteOwnMembers(Vantor::Common::Profiles::Serialization::ClassBuilder& builder) const override;
  void ReadOwnMembers(const Vantor::Common::Profiles::Serialization::ClassView& view) override;
  // A difficulty outside 0..2 reads as Normal.
  void CheckValues() override;

 private:
  std::int32_t _starsConsumed = 0;
  std::int32_t _gameMode = DefaultGameMode;
  std::vector<LevelResult> _levelResults;
  std::vector<Vantor::Common::Profiles::PeristentResource> _peristentResources;
  std::vector<std::string> _achievements;
  std::int32_t _attackMouse = 0;
  std::int32_t _bougthItems = 0;
  std::int32_t _brokenRecords = 0;
  std::int32_t _warriorRemoved = 0;
  std::int32_t _bridgesRestores = 0;
  std::int32_t _portalActivated = 0;
  std::int32_t _mouseEatResource = 0;
  std::int32_t _sandglassUsed = 0;
  std::int32_t _completedBonusLevels = 0;
  std::map<EquipPart, std::string> _equip;
};

}  // namespace Profile
