#pragma once

#include <memory>
#include <optional>

#include "Vantor/Common/Triggers/ITriggerHandler.h"
#include "Vantor/Common/Triggers/TriggerHandlerEvent.h"
#include "Vantor/Game/Level/Level.h"
#include "engine/Callbacks.h"
#include "engine/Routine.h"

namespace Vantor::Game::Resources {
class Resource;
}

namespace Level {

class KestraLevelConfig;

// The game's running level. Play opens when the configuration's start trigger completes, or one
// second of game time after start-up when the level has none; the end trigger scores the run,
// writes the result into the player's profile and raises LevelCompletedHandler with the stars.
class KestraLevel : public ::Vantor::Game::Level::Level {
 public:
  // Raised once with the star count each time the end trigger completes.
  static engine::Callbacks<int> LevelCompletedHandler;

  // Authored fields: those of Level.
  static void Describe(engine::TypeDescription<KestraLevel>& d);

  // The scene's level when it is the game's level, else none.
  static KestraLevel* Instance();
  static KestraLevel* ExistingInstance();

  void Init() override;
  void OnDestroyed() override;

  bool CanStart() const { return _canStart; }
  // The stars of the last completion of the end trigger in this play of the level, if any.
  std::optional<int> StarsCount() const { return _starsCount; }
  // The level's configuration when it is the game's kind, else none.
  KestraLevelConfig* GameConfig() const;
  void AddResources(const ::Vantor::Game::Resources::Resource* resource, float count = 1.0f);

  // The camera size for a screen of that width and height: 5.4 above an aspect of 1.5, 6.4 below
  // it, and the authored size at exactly 1.5 or when the screen has no height (a minimised window).
  static float FittedCameraSize(float width, float height, float authoredSize);

 private:
  void FitCamera();
  void OnTriggerHandlerEvent(const ::Vantor::Common::Triggers::TriggerHandlerEvent& event);
  engine::Routine StartAfterOneSecond();

  std::unique_ptr<::Vantor::Common::Triggers::ITriggerHandler> _startTrigger;
  std::unique_ptr<::Vantor::Common::Triggers::ITriggerHandler> _endTrigger;
  bool _canStart = false;
  std::optional<int> _starsCount;
  bool _listening = false;
};

}  // namespace Level
