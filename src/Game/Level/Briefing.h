#pragma once

#include <vector>

#include "Game/Main/Window.h"
#include "engine/Callbacks.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Text.h"

namespace Vantor::Game::Resources {
class Resource;
}

namespace Level {

class BriefingGoal;

// The window that opens 1.5 s (real time) after a level opens, with the level's title, one line per
// win condition and the first bonus task. Closing it hands the level one of `briefingResource`
// (a level can start on it) and raises BriefingCloseHandler, which starts the level's dialogs.
class Briefing : public ::Main::Window {
 public:
  static constexpr float kShowDelay = 1.5f;

  static engine::Callbacks<>& BriefingCloseHandler();

  // Authored fields: those of Window, title, goals, goalBonus, briefingResource.
  static void Describe(engine::TypeDescription<Briefing>& d);

  void OnFirstFrame() override;
  // Fills the window from the running level's configuration and opens it.
  void Fill();
  // The window's button.
  void Close() override;
  bool Closed() const { return _closed; }

 private:
  engine::Routine ShowAfterDelay();

  engine::Ref<engine::ui::Text> _title;
  std::vector<engine::Ref<BriefingGoal>> _goals;
  engine::Ref<BriefingGoal> _goalBonus;
  const ::Vantor::Game::Resources::Resource* _briefingResource = nullptr;
  bool _shown = false;
  bool _closed = false;
};

}  // namespace Level
