#pragma once

#include "Game/Meta/Achievements.h"
#include "engine/Behaviour.h"
#include "engine/content/TypeDescription.h"

namespace engine {
class Sprite;
}

namespace Meta {

// An achievement's icon: its won picture once the player has it; hovering it names it for a second.
class AchievementView : public engine::Behaviour {
 public:
  // Authored fields: achievement, unlockedSprite.
  static void Describe(engine::TypeDescription<AchievementView>& d);

  Achievements Achievement() const { return achievement; }
  void OnEnabled() override;
  void OnPointerEnter(engine::PointerEventData& data) override;
  void OnPointerExit(engine::PointerEventData& data) override;

 private:
  Achievements achievement = Achievements::LEAVE_STONES_3;
  const engine::Sprite* unlockedSprite = nullptr;
};

}  // namespace Meta
