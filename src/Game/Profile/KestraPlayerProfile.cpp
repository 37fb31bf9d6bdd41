/*
 * Keeps one player's progress in memory and converts it to and from the profile store's object
 * graph. Initialize prepares the store once per world and makes sure a profile is active. Game
 * code then reads and changes level results, named counters, achievements and equipment through
 * the lookups here, which are linear searches over small lists. WriteOwnMembers and ReadOwnMembers
 * mirror each other member by member, so a change to one needs the same change in the other.
 * CheckValues repairs the game mode before handing over to the base class.
 */
#include "Game/Profile/KestraPlayerProfile.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "engine/World.h"

#include "Game/Profile/ProfileLocation.h"
#include "Game/Startup/ScreensizeManager.h"
#include "Vantor/Common/Profiles/ProfileFormat.h"
#include "Vantor/Common/Profiles/ProfileManager.h"
#include "Vantor/Common/Profiles/Serialization/DictionaryForm.h"
#include "Vantor/Common/Profiles/Serialization/EnumForm.h"
#include "Vantor/Common/Profiles/Serialization/ListForm.h"
#include "Vantor/Common/Profiles/Serialization/TypeNames.h"

namespace Profile {

using namespace Vantor::Common::Profiles::Serialization;
using Vantor::Common::Profiles::PeristentResource;
using Vantor::Common::Profiles::ProfileFormat;
using Vantor::Common::Profiles::ProfileManager;

namespace {

constexpr std::string_view kEquipPartClass = "Profile.EquipPart";

bool IsBonusLevel(const LevelResult& result) {
  std::string lower = result.LevelName();
  // The unsigned char parameter matters: std::tolower is undefined for negative values, which
  // plain char can hold for non-ASCII bytes.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower.find("bonus") != std::string::npos;
}

// Shared filter behind the level-result queries. It returns copies, so changing a selected result
// leaves the profile untouched; GetLevelResult gives access to the stored record.
std::vector<LevelResult> Select(const std::vector<LevelResult>& results, bool bonusOnly, std::int32_t stars) {
  std::vector<LevelResult> selected;
  for (const LevelResult& result : results) {
    if (result.Complete() && result.StarsCount() >= stars && (!bonusOnly || IsBonusLevel(result))) selected.push_back(result);
  }
  return selected;
}

// A counter's whole part, held within the 32-bit range.
std::int64_t WholePart(float value) {
  // NaN has to be caught first, because clamp would let it through and converting it to an integer
  // is undefined.
  if (std::isnan(value)) return 0;
  // The limits are compared as double because float can't hold 2147483647 exactly and would round
  // it up past the 32-bit range. The cast then cuts towards zero: 2.9 gives 2 and -2.9 gives -2.
  const double clamped = std::clamp(static_cast<double>(value), static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                                    static_cast<double>(std::numeric_limits<std::int32_t>::max()));
  return static_cast<std::int64_t>(clamped);
}

DictionaryForm::Part EquipKey() {
  return {TypeNames::Qualified(kEquipPartClass, GameLibrary), MemberType::Class(std::string(kEquipPartClass), std::string(GameLibrary))};
}

DictionaryForm::Part EquipValue() { return {TypeNames::QualifiedString(), MemberType::String()}; }

// Makes the class known to the store before any file is read.
const bool kRegistered = [] {
  ProfileFormat::RegisterProfileClass<KestraPlayerProfile>();
  return true;
}();

// The run (world) in which Initialize last acted: each new run of the game starts uninitialised.
long long& InitializedRun() {
  static long long run = 0;
  return run;
}

}  // namespace

void KestraPlayerProfile::Initialize() {
  engine::World* world = engine::World::Current();
  // Without a current world there is no serial to compare, so the call goes on and does the work
  // again.
  if (world != nullptr && InitializedRun() == world->Serial()) return;
  ProfileManager::SetProfilesPath(ProfileLocation::Directory());
  // The single-instance lock comes before anything reads or writes the store; an instance that
  // finds another one running leaves the profiles alone and quits.
  if (!Startup::ScreensizeManager::EnsureSingleInstance()) return;
  ProfileManager* store = ProfileManager::Instance();
  if (store != nullptr && store->GetActiveProfile<KestraPlayerProfile>() == nullptr) {
    // A profile that is already active is kept; the empty name is used only when there is none.
    store->SetActiveProfile<KestraPlayerProfile>("");
  }
  // Recorded last, so a call that failed to get the lock doesn't count as having initialised this
  // run.
  if (world != nullptr) InitializedRun() = world->Serial();
}

// Finds the record by exact, case-sensitive name or appends a new one. The reference points into
// the vector, so don't hold it across a call that may add another level: growth can move all the
// records.
LevelResult& KestraPlayerProfile::GetLevelResult(std::string_view levelName) {
  for (LevelResult& result : _levelResults) {
    if (result.LevelName() == levelName) return result;
  }
  return _levelResults.emplace_back(std::string(levelName));
}

std::vector<LevelResult> KestraPlayerProfile::GetLevelResults(std::int32_t stars) const {
  return Select(_levelResults, false, stars);
}

std::vector<LevelResult> KestraPlayerProfile::GetBonusLevelResults() const {
  // The lowest 32-bit value as the minimum lets every star count pass, leaving completeness and
  // the name as the only filters.
  return Select(_levelResults, true, std::numeric_limits<std::int32_t>::min());
}

std::vector<LevelResult> KestraPlayerProfile::GetBonusLevelResults(std::int32_t stars) const {
  return Select(_levelResults, true, stars);
}

std::int32_t KestraPlayerProfile::TotalStarsCount() const {
  std::int32_t total = 0;
  for (const LevelResult& result : _levelResults) total += result.StarsCount();
  return total;
}

float KestraPlayerProfile::GetPersistentResourceCount(std::string_view resourceName) const {
  for (const PeristentResource& resource : _peristentResources) {
    if (resource.Name() == resourceName) return resource.Count();
  }
  // An unknown counter reads as zero and isn't added to the list.
  return 0.0f;
}

// Overwrites the counter with exactly this name, or appends it when there is none. The count
// replaces the old value and isn't added to it.
void KestraPlayerProfile::SavePersistentResourceCount(std::string_view resourceName, float resourceCount) {
  for (PeristentResource& resource : _peristentResources) {
    if (resource.Name() == resourceName) {
      resource.SetCount(resourceCount);
      return;
    }
  }
  _peristentResources.emplace_back(std::string(resourceName), resourceCount);
}

// Matches by substring, unlike GetPersistentResourceCount, which needs the exact name. Each
// counter is cut to its whole part before adding: for "gem", counters "gem_red" at 2.9 and
// "gem_blue" at 1.5 give 2 + 1 = 3, not 4. An empty name matches every counter.
std::int32_t KestraPlayerProfile::GetPersistentResourcesCount(std::string_view resourceName) const {
  // The sum is 64-bit so that several large counters can't overflow it; only the final result is
  // clamped to 32 bits.
  std::int64_t total = 0;
  for (const PeristentResource& resource : _peristentResources) {
    if (resource.Name().find(resourceName) != std::string::npos) total += WholePart(resource.Count());
  }
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(total, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

bool KestraPlayerProfile::IsAchievementComplete(std::string_view achievementName) const {
  return std::find(_achievements.begin(), _achievements.end(), achievementName) != _achievements.end();
}

void KestraPlayerProfile::CompleteAchievement(std::string_view achievementName) {
  // The check keeps each name in the list once, so completing an achievement again doesn't raise
  // GetAchievementsCount.
  if (!IsAchievementComplete(achievementName)) _achievements.emplace_back(achievementName);
}

// Covers only the members declared in this class and leaves the base class's untouched. A new
// progress field has to be added here too, or it will survive a reset.
void KestraPlayerProfile::ResetAllResults() {
  _starsConsumed = 0;
  _gameMode = DefaultGameMode;
  _levelResults.clear();
  _peristentResources.clear();
  _achievements.clear();
  _equip.clear();
  _attackMouse = _bougthItems = _brokenRecords = _warriorRemoved = _bridgesRestores = _portalActivated =
      _mouseEatResource = _sandglassUsed = _completedBonusLevels = 0;
}

// Builds the nested objects in the builder's graph first, then records the members. The quoted
// names are the keys ReadOwnMembers looks up, so their spelling is part of the stored format and
// must be kept.
void KestraPlayerProfile::WriteOwnMembers(ClassBuilder& builder) const {
  ObjectGraph& graph = builder.Graph();
  std::vector<Object*> results;
  results.reserve(_levelResults.size());
  for (const LevelResult& result : _levelResults) results.push_back(result.Write(graph));

  std::vector<DictionaryForm::Entry> equip;
  // The map iterates in ascending key order, so the same equipment is written in the same order,
  // Helmet first.
  for (const auto& [part, item] : _equip) {
    equip.push_back({EnumForm::Write(graph, kEquipPartClass, GameLibrary, static_cast<std::int32_t>(part)),
                     graph.NewString(item)});
  }

  builder.Int32("_starsConsumed", _starsConsumed)
      .Int32("_gameMode", _gameMode)
      .Member("_levelResults", ListForm::TypeOf(TypeNames::Qualified(LevelResult::ClassName, GameLibrary)),
              ListForm::WriteObjects(graph, LevelResult::ClassName, GameLibrary, results))
      .Member("_peristentResources", PeristentResource::ListType(), PeristentResource::WriteList(graph, _peristentResources))
      .Member("_achievements", ListForm::TypeOf(TypeNames::QualifiedString()), ListForm::WriteStrings(graph, _achievements))
      .Int32("_attackMouse", _attackMouse)
      .Int32("_bougthItems", _bougthItems)
      .Int32("_brokenRecords", _brokenRecords)
      .Int32("_warriorRemoved", _warriorRemoved)
      .Int32("_bridgesRestores", _bridgesRestores)
      .Int32("_portalActivated", _portalActivated)
      .Int32("_mouseEatResource", _mouseEatResource)
      .Int32("_sandglassUsed", _sandglassUsed)
      .Int32("_completedBonusLevels", _completedBonusLevels)
      .Member("_equip", DictionaryForm::TypeOf(EquipKey(), EquipValue()),
              DictionaryForm::Write(graph, EquipKey(), EquipValue(), TypeNames::EnumComparerClass, equip));
}

// Replaces the members with what the view holds. Each list is cleared before it is filled, so
// nothing from the earlier state is mixed in. Item paths are passed along to say where in the data
// a value lies.
void KestraPlayerProfile::ReadOwnMembers(const ClassView& view) {
  _starsConsumed = view.Int32("_starsConsumed");
  _gameMode = view.Int32("_gameMode");

  const std::string resultsPath = view.PathOf("_levelResults");
  const std::vector<Value> results = ListForm::Read(view.Get("_levelResults"), LevelResult::ClassName, resultsPath);
  _levelResults.clear();
  for (std::size_t i = 0; i < results.size(); ++i) {
    // Null items are skipped, but the index still counts them, so the path names the item's place
    // in the stored list.
    if (!std::holds_alternative<std::monostate>(results[i])) {
      _levelResults.push_back(LevelResult::Read(results[i], ListForm::ItemPath(resultsPath, i)));
    }
  }

  _peristentResources = PeristentResource::ReadList(view.Get("_peristentResources"), view.PathOf("_peristentResources"));

  const std::string achievementsPath = view.PathOf("_achievements");
  const std::vector<Value> achievements = ListForm::Read(view.Get("_achievements"), TypeNames::StringClass, achievementsPath);
  _achievements.clear();
  for (std::size_t i = 0; i < achievements.size(); ++i) {
    // An item that yields no string is left out of the list.
    if (auto name = ClassView::StringOf(achievements[i], ListForm::ItemPath(achievementsPath, i))) _achievements.push_back(*name);
  }

  _attackMouse = view.Int32("_attackMouse");
  _bougthItems = view.Int32("_bougthItems");
  _brokenRecords = view.Int32("_brokenRecords");
  _warriorRemoved = view.Int32("_warriorRemoved");
  _bridgesRestores = view.Int32("_bridgesRestores");
  _portalActivated = view.Int32("_portalActivated");
  _mouseEatResource = view.Int32("_mouseEatResource");
  _sandglassUsed = view.Int32("_sandglassUsed");
  _completedBonusLevels = view.Int32("_completedBonusLevels");

  const std::string equipPath = view.PathOf("_equip");
  const auto entries = DictionaryForm::Read(view.Get("_equip"), kEquipPartClass, TypeNames::StringClass, equipPath,
                                            ProfileFormat::Limits().maxArrayLength, true);
  _equip.clear();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::string entryPath = DictionaryForm::EntryPath(equipPath, i);
    const auto part = static_cast<EquipPart>(EnumForm::Read(entries[i].key, kEquipPartClass, entryPath + ".key"));
    // A missing item name becomes an empty string, so the body part still gets an entry.
    std::string item = ClassView::StringOf(entries[i].value, entryPath + ".value").value_or(std::string());
    // emplace doesn't overwrite an existing key, so its false result reveals a repeated body part,
    // which is reported as a failure instead of one item silently winning.
    if (!_equip.emplace(part, std::move(item)).second) ClassView::Fail(entryPath, "the body part is listed twice");
  }
}

void KestraPlayerProfile::CheckValues() {
  // A stored mode of 7, for example, becomes 1, while 0, 1 and 2 stay as they are. SetGameMode
  // does no such check itself.
  if (_gameMode < 0 || _gameMode > 2) _gameMode = DefaultGameMode;
  PlayerProfile::CheckValues();
}

}  // namespace Profile
