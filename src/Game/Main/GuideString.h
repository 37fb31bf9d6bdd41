#pragma once

#include <string>

namespace Main {

// One hint of a walkthrough page; each value has the localization key of its text.
enum class GuideString {
  CollectResources = 0,
  RemoveObstacles = 1,
  BuildProductions = 2,
  CompleteGoals = 3,
  DontForgerResources = 4,
  UpgradeBase = 5,
  UseTorches = 6,
  ActivatePortal = 7,
  Trade = 8,
  UseLevers = 9,
  AttackDruid = 10,
  UseBonuses = 11,
  CatchGoat = 12,
  CollectFood = 13,
  CollectWood = 14,
  CollectGold = 15,
  CollectMoreFood = 16,
  CollectMoreWood = 17,
  CollectMoreGold = 18,
  FixFarm = 19,
  FixSawmill = 20,
  UpgradeProdBuild = 21,
  ClearPathToBush = 22,
  ClearPathToShed = 23,
  ClearPathToMine = 24,
  ClearPathToMarket = 25,
  OpenChest = 26,
  FixBridge = 27,
  YouDontNeedThis = 28,
  GetHOB = 29,
};

// The localization key of a hint ("wres1" for CollectResources); empty for a value outside the table.
std::string GuideStringKey(GuideString guideString);

}  // namespace Main
