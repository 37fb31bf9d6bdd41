#pragma once

#include <memory>

#include "Game/Main/Window.h"
#include "Vantor/Common/Triggers/ITriggerHandler.h"
#include "Vantor/Common/Triggers/TriggerHandlerEvent.h"

namespace Vantor::Game::Level {
class LevelConfig;
}

namespace Main {

// The click-to-start prompt of a level: it opens once the level configuration's
// showClickToStartTrigger completes, and pressing it starts the level.
//
//   {"type": "StartButton", "window": "#startBox", "config": "levels/Level1"}
//
// Without a configuration of its own it takes the running level's.
class StartButton : public Window {
 public:
  static void Describe(engine::TypeDescription<StartButton>& d);

  bool IsShowed() const { return isShowed; }
  void SetIsShowed(bool showed) { isShowed = showed; }
  // The prompt's button.
  void Click();

  void OnFirstFrame() override;
  void OnDestroyed() override;

  bool isShowed = false;
  const Vantor::Game::Level::LevelConfig* config = nullptr;

 private:
  void OnTriggerHandlerEvent(const Vantor::Common::Triggers::TriggerHandlerEvent& event);
  void StopListening();

  std::unique_ptr<Vantor::Common::Triggers::ITriggerHandler> showWindowTrigger;
  bool _listening = false;
};

}  // namespace Main
