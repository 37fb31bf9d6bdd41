#pragma once

#include <string>

#include "Game/Map/LevelUnlockEvent.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/content/TypeDescription.h"
#include "engine/ui/Button.h"

namespace Map {

// An element of the world map that opens once a level is complete: a level button, a gate, a lock,
// a decoration. Each time it is enabled, and on every LevelUnlockEvent, its button becomes
// interactive exactly when the active player's result for ActiveAfterLevel is complete (or, with
// invert, while it is not); with hide its scene object is shown only while it is open.
//
//   {"type": "LevelCheck", "activeAfterLevel": "Level 3", "hide": true}
class LevelCheck : public engine::Behaviour {
 public:
  // Authored fields: activeAfterLevel (required), hide, invert.
  static void Describe(engine::TypeDescription<LevelCheck>& d);

  void OnCreated() override;
  void OnEnabled() override;
  void OnDestroyed() override;

  const std::string& ActiveAfterLevel() const { return _activeAfterLevel; }
  void SetActiveAfterLevel(std::string level) { _activeAfterLevel = std::move(level); }
  bool Hide() const { return _hide; }
  bool Invert() const { return _invert; }
  // The element's button, fetched from its scene object when enabled; none without one.
  engine::ui::Button* Button() const { return _button.Get(); }
  // Whether the button is interactive; without a button it logs "Button is null" and answers false.
  bool IsActive() const;
  bool Active() const { return IsActive(); }

  // Re-evaluates the element; `levelUnlockEvent` is none when the element was enabled.
  virtual void OnLevelUnlock(const LevelUnlockEvent* levelUnlockEvent);

 protected:
  // Sets the button's interactivity, if there is a button.
  void SetInteractive(bool interactive);

 private:
  void OnLevelUnlockEvent(const LevelUnlockEvent& event) { OnLevelUnlock(&event); }

  std::string _activeAfterLevel;
  bool _hide = false;
  bool _invert = false;
  engine::Ref<engine::ui::Button> _button;
};

}  // namespace Map
