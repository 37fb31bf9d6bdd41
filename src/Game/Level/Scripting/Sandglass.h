#pragma once

#include <string>

#include "Game/Level/Scripting/OwnStateListener.h"
#include "Vantor/Game/Bonuses/BonusEvent.h"
#include "engine/content/TypeDescription.h"

namespace Level::Scripting {

// A sandglass turned by a task: when its own object enters the target state it activates its
// bonus, and when that bonus ends the sandglass goes back to "Idle".
class Sandglass : public OwnStateListener {
 public:
  // Authored fields: sandglassBonus, targetState.
  static void Describe(engine::TypeDescription<Sandglass>& d);

  void OnFirstFrame() override;
  void OnDestroyed() override;

 protected:
  void OnOwnStateChanged(const std::string& stateName) override;

 private:
  void OnBonusEvent(const Vantor::Game::Bonuses::BonusEvent& event);

  Vantor::Game::Bonuses::Bonus* sandglassBonus = nullptr;
  std::string targetState;
  bool _listeningBonus = false;
};

}  // namespace Level::Scripting
