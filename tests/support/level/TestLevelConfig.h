/*
 * Supplies a level configuration whose answers come straight from public lists, filled from a
 * content record or set directly by a test. Describe binds record fields to those lists and adds a
 * check over the condition groups, while the overrides hand the same lists out as base-class
 * pointers. Those pointers refer to the conditions held here, not to copies, so a change made
 * through them shows in the configuration.
 */
#pragma once

#include <string>
#include <vector>

#include "Vantor/Game/Level/CancelableLevelCondition.h"
#include "Vantor/Game/Level/LevelCondition.h"
#include "Vantor/Game/Level/LevelConfig.h"
#include "engine/content/TypeRegistry.h"

namespace leveltest {

// A level configuration for tests, until the game brings its own: every group authored as a list,
// the win conditions cancellable (as the game's goals are).
class TestLevelConfig : public Vantor::Game::Level::LevelConfig {
 public:
  using LevelCondition = Vantor::Game::Level::LevelCondition;
  using CancelableLevelCondition = Vantor::Game::Level::CancelableLevelCondition;

  static void Describe(engine::TypeDescription<TestLevelConfig>& d) {
    // Brings in the base class's own description; the fields below are added to it.
    d.Base<LevelConfig>();
    d.Optional("resourcesAreLimited", &TestLevelConfig::resourcesAreLimited);
    d.Optional("cheatResourcesNames", &TestLevelConfig::cheatResourcesNames);
    d.Optional("winConditions", &TestLevelConfig::winConditions);
    d.Optional("looseConditions", &TestLevelConfig::looseConditions);
    d.Optional("dialogs", &TestLevelConfig::dialogs);
    d.Optional("tutorials", &TestLevelConfig::tutorials);
    d.Optional("bonusTriggers", &TestLevelConfig::bonusTriggers);
    // Each group is checked under its own field name, so the context passed along tells which list
    // a condition came from.
    d.Check([](const TestLevelConfig& config, const engine::ReadContext& where) {
      CheckConditions(config.winConditions, where.At("winConditions"));
      CheckConditions(config.looseConditions, where.At("looseConditions"));
      CheckConditions(config.dialogs, where.At("dialogs"));
      CheckConditions(config.tutorials, where.At("tutorials"));
      CheckConditions(config.bonusTriggers, where.At("bonusTriggers"));
    });
  }

  bool ResourcesAreLimited() const override { return resourcesAreLimited; }
  std::vector<std::string> CheatResourcesNames() const override { return cheatResourcesNames; }
  // A new vector on every call, but with pointers to the same stored conditions each time.
  std::vector<LevelCondition*> WinConditions() override { return Pointers(winConditions); }
  std::vector<LevelCondition*> LooseConditions() override { return Pointers(looseConditions); }
  std::vector<LevelCondition*> Dialogs() override { return Pointers(dialogs); }
  std::vector<LevelCondition*> Tutorials() override { return Pointers(tutorials); }
  std::vector<LevelCondition*> BonusTriggers() override { return Pointers(bonusTriggers); }

  bool resourcesAreLimited = true;
  std::vector<std::string> cheatResourcesNames;
  // Held by value as the derived type: a vector of LevelCondition would slice off the cancellable
  // part. This is why Pointers is a template.
  std::vector<CancelableLevelCondition> winConditions;
  std::vector<LevelCondition> looseConditions;
  std::vector<LevelCondition> dialogs;
  std::vector<LevelCondition> tutorials;
  std::vector<LevelCondition> bonusTriggers;

 private:
  // Gives lists of different element types one common form, in stored order; an empty group gives
  // an empty vector. The pointers aim into the vector's own storage, so adding to or removing from
  // the group can leave earlier results dangling.
  template <class T>
  static std::vector<LevelCondition*> Pointers(std::vector<T>& group) {
    std::vector<LevelCondition*> pointers;
    for (auto& condition : group) pointers.push_back(&condition);
    return pointers;
  }
};

// Registered once per test program, whichever of its files include this.
inline const bool kTestLevelConfigRegistered =
    engine::TypeRegistry::Instance().RegisterAsset<TestLevelConfig>("TestLevelConfig");

}  // namespace leveltest
