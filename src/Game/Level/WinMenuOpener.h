#pragma once

#include "engine/Behaviour.h"
#include "engine/content/TypeDescription.h"

namespace Level {

// Opens the win window of its object with the stars as soon as the level is scored
// (KestraLevel::LevelCompletedHandler), unless the scene has an achievement counter: that one
// shows its own windows first and then opens the win window itself.
class WinMenuOpener : public engine::Behaviour {
 public:
  // No authored fields.
  static void Describe(engine::TypeDescription<WinMenuOpener>& d);

  void OnCreated() override;
  void OnDestroyed() override;

 private:
  void OnLevelCompleted(int starsCount);

  int _callbackKey = 0;
};

}  // namespace Level
