#pragma once

#include "Game/Map/LevelUnlockEvent.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/content/TypeDescription.h"
#include "engine/ui/Button.h"

namespace Map {

// A star gate: its button is interactive exactly while the player's stars over all results reach
// starsToActivate. Checked when enabled and on every LevelUnlockEvent while enabled.
//
//   {"type": "StarsCheck", "starsToActivate": 30}
class StarsCheck : public engine::Behaviour {
 public:
  // Authored fields: starsToActivate (required), button (default: the Button on the same object).
  static void Describe(engine::TypeDescription<StarsCheck>& d);

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

  int StarsToActivate() const { return _starsToActivate; }
  // Whether the button is interactive; without a button it logs "Button is null" and answers false.
  bool IsActive() const;
  void Check();

 private:
  void OnLevelUnlockEvent(const LevelUnlockEvent&) { Check(); }

  int _starsToActivate = 0;
  engine::Ref<engine::ui::Button> _button;
  bool _listening = false;
};

}  // namespace Map
