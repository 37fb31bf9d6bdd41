#pragma once

#include <map>
#include <vector>

#include "Game/Meta/Set.h"
#include "Vantor/Game/Bonuses/BonusEvent.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class SceneObject;
template <class T>
class TypeDescription;
}  // namespace engine
namespace Vantor::Game::Bonuses {
class Bonus;
}
namespace Meta {
class EquipTable;
}

namespace Level::Bonuses {

class BonusButton;

// Decides at level start which bonus buttons of the bar the player may use: the bonuses of the
// equipment sets worn (three, four and five items of a set), or only the Tavessa button on a bonus
// level. A set bonus listed as lucky shows a random hidden button instead of its own and, while in
// force, swaps the ended bonus's button for another random one. With "LuckyCD" owned, about a third
// of the ended bonuses come back ready.
class BonusesController : public engine::Behaviour {
 public:
  static constexpr const char* LUCKY_CD_RESET = "LuckyCD";
  // A roll of 0..99 at most this resets the cooldown of an ended bonus.
  static constexpr int LuckyResetRoll = 34;

  // Authored fields: equipTable, bonuses, tavessaBonusButton, luckyBonuses.
  static void Describe(engine::TypeDescription<BonusesController>& d);

  void OnEnabled() override;
  void OnFirstFrame() override;
  void OnDestroyed() override;

  bool IsLucky() const { return _isLucky; }
  // The buttons of the bar now shown.
  std::vector<BonusButton*> ShownButtons() const;

  const Meta::EquipTable* equipTable = nullptr;
  std::vector<engine::Ref<BonusButton>> bonuses;
  engine::Ref<engine::SceneObject> tavessaBonusButton;
  std::vector<const ::Vantor::Game::Bonuses::Bonus*> luckyBonuses;
  std::map<Meta::Set, int> equip;
  bool isLuckyCDReset = false;

 private:
  void ReadEquipment();
  void Scan(bool lucky);
  void EnableBonus(const ::Vantor::Game::Bonuses::Bonus* bonus, bool lucky);
  // A random hidden button other than the Tavessa button; none when none is hidden.
  BonusButton* RandomHiddenButton() const;
  void OnBonusEvent(const ::Vantor::Game::Bonuses::BonusEvent& event);
  engine::Routine ResetAfterTwoFrames(engine::Ref<BonusButton> button);

  bool _isLucky = false;
  bool _listening = false;
};

}  // namespace Level::Bonuses
