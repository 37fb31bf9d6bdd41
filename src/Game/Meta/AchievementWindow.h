#pragma once

#include <string>

#include "Game/Main/Window.h"
#include "engine/Callbacks.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

namespace Meta {

// One achievement pop-up: the achievement's title in a window. Its button closes it and tells
// CloseHandler, whose listener may show the next achievement in the same window at once.
class AchievementWindow : public ::Main::Window {
 public:
  static engine::Callbacks<>& CloseHandler();

  // Authored fields: those of Window, title.
  static void Describe(engine::TypeDescription<AchievementWindow>& d);

  using ::Main::Window::Show;
  void Show(const std::string& achievementKey);
  void Close() override;
  const std::string& ShownKey() const { return _shownKey; }

 private:
  engine::Ref<engine::ui::Text> _title;
  std::string _shownKey;
  // Raised by Show while CloseHandler runs: the window stays open for the next achievement.
  bool _shownAgain = false;
};

}  // namespace Meta
