/*
 * Gives each walkthrough hint two names: the localization key of its text and the name that
 * content files use for it. The key is found by position, with the enum's number as the index into
 * the table, while the authored names are paired with their values explicitly. A new hint
 * therefore needs a number in the enum, a key at that same position and an entry in the
 * registration. Reordering the enum or the table alone would silently show the wrong texts.
 */
#include "Game/Main/GuideString.h"

#include <array>

#include "engine/content/Registration.h"

namespace Main {

namespace {
// Indexed by the value's number; the keys are fixed by the locale files.
constexpr std::array<const char*, 30> kGuideStringKeys = {
    "wres1", "wobst", "wprod", "wgoal", "wres2", "wbase", "wtorc",  "wport",  "wtrad",  "wleve",
    "wdrui", "wabil", "wgoat", "lgf",   "lgw",   "lgg",   "lamapgf", "lamapgw", "lamapgg", "lrfm",
    "lrs",   "lub",   "lcptb", "lcpwh", "lcptm", "lcptt", "loc",    "lrb",    "lydnnt", "whidd"};
}  // namespace

std::string GuideStringKey(GuideString guideString) {
  // A negative value turns into a huge unsigned number here, so the single upper bound below
  // rejects it too.
  const auto index = static_cast<std::size_t>(guideString);
  // CollectFood is 13 and yields "lgf", counting from 0; 29 yields the last key, "whidd", and 30
  // an empty string. The table's size is written out, so raising it without adding a key would
  // leave a null pointer that no string can be built from.
  return index < kGuideStringKeys.size() ? kGuideStringKeys[index] : std::string();
}

}  // namespace Main

// Content files write the quoted names, so changing one breaks the guides that use it, while the
// order of this list does not affect the key lookup.
ENGINE_REGISTER_ENUM(Main::GuideString, "GuideString",
                     {{"CollectResources", Main::GuideString::CollectResources},
                      {"RemoveObstacles", Main::GuideString::RemoveObstacles},
                      {"BuildProductions", Main::GuideString::BuildProductions},
                      {"CompleteGoals", Main::GuideString::CompleteGoals},
                      {"DontForgerResources", Main::GuideString::DontForgerResources},
                      {"UpgradeBase", Main::GuideString::UpgradeBase},
                      {"UseTorches", Main::GuideString::UseTorches},
                      {"ActivatePortal", Main::GuideString::ActivatePortal},
                      {"Trade", Main::GuideString::Trade},
                      {"UseLevers", Main::GuideString::UseLevers},
                      {"AttackDruid", Main::GuideString::AttackDruid},
                      {"UseBonuses", Main::GuideString::UseBonuses},
                      {"CatchGoat", Main::GuideString::CatchGoat},
                      {"CollectFood", Main::GuideString::CollectFood},
                      {"CollectWood", Main::GuideString::CollectWood},
                      {"CollectGold", Main::GuideString::CollectGold},
                      {"CollectMoreFood", Main::GuideString::CollectMoreFood},
                      {"CollectMoreWood", Main::GuideString::CollectMoreWood},
                      {"CollectMoreGold", Main::GuideString::CollectMoreGold},
                      {"FixFarm", Main::GuideString::FixFarm},
                      {"FixSawmill", Main::GuideString::FixSawmill},
                      {"UpgradeProdBuild", Main::GuideString::UpgradeProdBuild},
                      {"ClearPathToBush", Main::GuideString::ClearPathToBush},
                      {"ClearPathToShed", Main::GuideString::ClearPathToShed},
                      {"ClearPathToMine", Main::GuideString::ClearPathToMine},
                      {"ClearPathToMarket", Main::GuideString::ClearPathToMarket},
                      {"OpenChest", Main::GuideString::OpenChest},
                      {"FixBridge", Main::GuideString::FixBridge},
                      {"YouDontNeedThis", Main::GuideString::YouDontNeedThis},
                      {"GetHOB", Main::GuideString::GetHOB}})
