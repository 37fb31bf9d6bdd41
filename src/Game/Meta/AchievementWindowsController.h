#pragma once

#include <deque>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/content/TypeDescription.h"

namespace Meta {

class AchievementWindow;

// Shows the achievements won in this scene one after another in its pop-up, each closed by the
// player; after the last, the level's win window opens with the stars. Its listener on the pop-up's
// close is added once however often it is asked, so nothing is shown or paid twice.
class AchievementWindowsController : public engine::Behaviour {
 public:
  // Authored fields: window.
  static void Describe(engine::TypeDescription<AchievementWindowsController>& d);

  void OnDestroyed() override;

  // Takes the keys out of `achievements` as they are shown.
  void ShowAchievements(std::deque<std::string>& achievements, int starsCount);
  void NextWindow();
  bool Showing() const { return _closeKey != 0; }
  int StarsCount() const { return starsCount; }

 private:
  engine::Routine OpenWinMenuAfterPopUp();
  void StopListening();

  engine::Ref<AchievementWindow> window;
  std::deque<std::string>* achievements = nullptr;
  int starsCount = 0;
  int _closeKey = 0;
};

}  // namespace Meta
