// The enumeration as content names it.
#include "Game/Meta/Achievements.h"

#include "engine/content/Registration.h"

// Registers the achievement enumeration with the content system under the type name
// "Achievements", pairing 21 texts with their enumerators. Each text is spelled exactly like its
// enumerator and like the row for that value in kAchievementNames, so content and the name lookups
// of the header agree: "BRIDGES_10" stands for value 16 in both. The pairs are written by hand, so
// a new achievement needs a pair here as well as its enumerator, its name row and a higher count
// in the header, and a renamed one has to change in all these places together.
ENGINE_REGISTER_ENUM(Meta::Achievements, "Achievements",
                     {{"LEAVE_STONES_3", Meta::Achievements::LEAVE_STONES_3},
                      {"BUY_ITEMS_5", Meta::Achievements::BUY_ITEMS_5},
                      {"EQUIP_FULL_SET", Meta::Achievements::EQUIP_FULL_SET},
                      {"THREE_STARS_LEVEL_COMPLETE_35", Meta::Achievements::THREE_STARS_LEVEL_COMPLETE_35},
                      {"THREE_STARS_LEVEL_COMPLETE_ALL", Meta::Achievements::THREE_STARS_LEVEL_COMPLETE_ALL},
                      {"LEVEL_14_2_LEVERS", Meta::Achievements::LEVEL_14_2_LEVERS},
                      {"ATTACK_MOUSE_100", Meta::Achievements::ATTACK_MOUSE_100},
                      {"HIDDEN_OBJECTS_10", Meta::Achievements::HIDDEN_OBJECTS_10},
                      {"BONUS_LEVEL_COMPLETE", Meta::Achievements::BONUS_LEVEL_COMPLETE},
                      {"THREE_STARS_BONUS_LEVEL_COMPLETE", Meta::Achievements::THREE_STARS_BONUS_LEVEL_COMPLETE},
                      {"DEVELOPER_RECORD_BONUS", Meta::Achievements::DEVELOPER_RECORD_BONUS},
                      {"ACHIEVEMENTS_5", Meta::Achievements::ACHIEVEMENTS_5},
                      {"DEVELOPER_RECORD_5", Meta::Achievements::DEVELOPER_RECORD_5},
                      {"REMOVE_WARRIOR_5", Meta::Achievements::REMOVE_WARRIOR_5},
                      {"RUNNING_UNIT_3", Meta::Achievements::RUNNING_UNIT_3},
                      {"ACTIVATE_PORTAL_3", Meta::Achievements::ACTIVATE_PORTAL_3},
                      {"BRIDGES_10", Meta::Achievements::BRIDGES_10},
                      {"MOUSE_EAT_RESOURCE_50", Meta::Achievements::MOUSE_EAT_RESOURCE_50},
                      {"FOUR_BONUS_LEVELS_COMPLETE", Meta::Achievements::FOUR_BONUS_LEVELS_COMPLETE},
                      {"SOLVE_EPIC_MAZE", Meta::Achievements::SOLVE_EPIC_MAZE},
                      {"USE_SANDGLASS", Meta::Achievements::USE_SANDGLASS}})
