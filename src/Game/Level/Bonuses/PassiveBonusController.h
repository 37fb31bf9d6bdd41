#pragma once

#include "engine/Behaviour.h"

namespace engine {
template <class T>
class TypeDescription;
}
namespace Vantor::Game::Bonuses {
class Bonus;
}
namespace Vantor::Game::Resources {
class Resource;
}
namespace Profile {
class KestraPlayerProfile;
}

namespace Level::Bonuses {

// Applies the abilities bought in the meta game when the level opens: one magic power, the slow
// mouse and slow timer, the run and work speeds, the free resources; and, before the first frame,
// the shorter cooldown of every bonus button shown.
class PassiveBonusController : public engine::Behaviour {
 public:
  static constexpr const char* MAGIC_POWER_PASSIVE = "MagicPowerPassive";
  static constexpr const char* SLOWING_MOUSE = "SlowMouse";
  static constexpr const char* SLOWING_TIMER = "Timings";
  static constexpr const char* RUN_150 = "RunSpeed_150";
  static constexpr const char* RUN_300 = "RunSpeed_300";
  static constexpr const char* WORK_150 = "WorkSpeed_150";
  static constexpr const char* WORK_300 = "WorkSpeed_300";
  static constexpr const char* FREE_RESOURCES = "FreeResources";
  static constexpr const char* CD_BONUS = "CD_Bonus";

  // Authored fields: magicPowerResource, slowMouseBonus, slowTimerBonus, runSpeed150, runSpeed300,
  // workSpeed150, workSpeed300.
  static void Describe(engine::TypeDescription<PassiveBonusController>& d);

  void OnEnabled() override;
  void OnFirstFrame() override;

  const ::Vantor::Game::Resources::Resource* magicPowerResource = nullptr;
  ::Vantor::Game::Bonuses::Bonus* slowMouseBonus = nullptr;
  ::Vantor::Game::Bonuses::Bonus* slowTimerBonus = nullptr;
  ::Vantor::Game::Bonuses::Bonus* runSpeed150 = nullptr;
  ::Vantor::Game::Bonuses::Bonus* runSpeed300 = nullptr;
  ::Vantor::Game::Bonuses::Bonus* workSpeed150 = nullptr;
  ::Vantor::Game::Bonuses::Bonus* workSpeed300 = nullptr;
  ::Profile::KestraPlayerProfile* profile = nullptr;
  bool isPassiveMagicPower = false;
  bool isSlowMouse = false;
  bool isSlowTimer = false;

 private:
  bool Owns(const char* flag) const;
};

}  // namespace Level::Bonuses
