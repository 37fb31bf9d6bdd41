/*
 * Numbers the achievements from 0 to 20 without gaps and converts between value and name. Both
 * conversions use one table whose index is the value, so the enumerators, the count and the rows
 * must stay in step.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Meta {

// The one-time distinctions a player can win; the profile stores them by value name.
enum class Achievements : std::int32_t {
  LEAVE_STONES_3 = 0,
  BUY_ITEMS_5 = 1,
  EQUIP_FULL_SET = 2,
  THREE_STARS_LEVEL_COMPLETE_35 = 3,
  THREE_STARS_LEVEL_COMPLETE_ALL = 4,
  LEVEL_14_2_LEVERS = 5,
  ATTACK_MOUSE_100 = 6,
  HIDDEN_OBJECTS_10 = 7,
  BONUS_LEVEL_COMPLETE = 8,
  THREE_STARS_BONUS_LEVEL_COMPLETE = 9,
  DEVELOPER_RECORD_BONUS = 10,
  ACHIEVEMENTS_5 = 11,
  DEVELOPER_RECORD_5 = 12,
  REMOVE_WARRIOR_5 = 13,
  RUNNING_UNIT_3 = 14,
  ACTIVATE_PORTAL_3 = 15,
  BRIDGES_10 = 16,
  MOUSE_EAT_RESOURCE_50 = 17,
  FOUR_BONUS_LEVELS_COMPLETE = 18,
  SOLVE_EPIC_MAZE = 19,
  USE_SANDGLASS = 20,
};

// One more than the highest value, 20. A row too many in the table does not compile, while a row
// too few would leave an empty name at its end.
inline constexpr int kAchievementsCount = 21;

// The value names in value order.
inline constexpr std::array<std::string_view, kAchievementsCount> kAchievementNames{
    "LEAVE_STONES_3",
    "BUY_ITEMS_5",
    "EQUIP_FULL_SET",
    "THREE_STARS_LEVEL_COMPLETE_35",
    "THREE_STARS_LEVEL_COMPLETE_ALL",
    "LEVEL_14_2_LEVERS",
    "ATTACK_MOUSE_100",
    "HIDDEN_OBJECTS_10",
    "BONUS_LEVEL_COMPLETE",
    "THREE_STARS_BONUS_LEVEL_COMPLETE",
    "DEVELOPER_RECORD_BONUS",
    "ACHIEVEMENTS_5",
    "DEVELOPER_RECORD_5",
    "REMOVE_WARRIOR_5",
    "RUNNING_UNIT_3",
    "ACTIVATE_PORTAL_3",
    "BRIDGES_10",
    "MOUSE_EAT_RESOURCE_50",
    "FOUR_BONUS_LEVELS_COMPLETE",
    "SOLVE_EPIC_MAZE",
    "USE_SANDGLASS",
};

// The value name ("BRIDGES_10"): the profile's key and the localization key of its title.
inline std::string AchievementName(Achievements achievement) {
  // A negative value turns into a huge unsigned index, so the single bound check below rejects
  // both ends and gives an empty string.
  const auto index = static_cast<std::size_t>(achievement);
  return index < kAchievementNames.size() ? std::string(kAchievementNames[index]) : std::string();
}

// Exact, case-sensitive search: "BRIDGES_10" matches at index 16 and gives value 16, and an
// unknown name gives nullopt.
inline std::optional<Achievements> AchievementByName(std::string_view name) {
  for (std::size_t i = 0; i < kAchievementNames.size(); ++i) {
    if (kAchievementNames[i] == name) return static_cast<Achievements>(i);
  }
  return std::nullopt;
}

}  // namespace Meta
