#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Game/Meta/Achievements.h"
#include "engine/Callbacks.h"
#include "engine/content/Asset.h"
#include "engine/content/TypeDescription.h"

namespace engine {
class Sprite;
}
namespace Vantor::Game::Resources {
class Resource;
}

namespace Meta {

// A repeating goal of a building on the world map. Once all its achievements are won it counts
// (tasks, bonuses or goods, by the controllers in levels) and pays money each time the target of its
// stage is reached, moving to the next stage; the last stage repeats for ever. Its progress lives in
// the profile under the quest's name, its stage under the name followed by "state".
class QuestTable : public engine::Asset {
 public:
  // Raised with the money paid and the quest's icon each time a stage pays.
  static engine::Callbacks<int, const engine::Sprite*>& QuestHandler();

  // Authored fields: questName, achievements, moneyResource, targetCount, reward, icon.
  static void Describe(engine::TypeDescription<QuestTable>& d);

  const std::string& QuestName() const { return questName; }
  const std::vector<std::int32_t>& TargetCount() const { return targetCount; }
  const std::vector<std::int32_t>& Reward() const { return reward; }
  const engine::Sprite* Icon() const { return icon; }

  bool IsUnlocked() const;
  int GetUnlockedAchievementsCount() const;
  // The stored stage, held within the table's stages (a damaged profile cannot point past them).
  int GetState() const;
  int GetCount() const;
  // The current stage's target and reward; 0 for a quest without stages.
  int GetTargetCount() const;
  int GetReward() const;
  // Count over target; 0 when the target is 0 or less.
  float GetProgress() const;
  // "3 / 10".
  std::string GetStringState() const;
  // Counts `delta` more; the money paid (0 if none).
  int AddCount(int delta = 1) const;
  void GiveMoney(int state) const;
  void NextState() const;

  std::string questName;
  std::vector<Achievements> achievements;
  const ::Vantor::Game::Resources::Resource* moneyResource = nullptr;
  std::vector<std::int32_t> targetCount;
  std::vector<std::int32_t> reward;
  const engine::Sprite* icon = nullptr;

 private:
  std::string MoneyKey() const;
};

}  // namespace Meta
