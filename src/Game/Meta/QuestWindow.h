#pragma once

#include "Game/Main/Window.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class Sprite;
}

namespace Meta {

class QuestTable;

// The detail panel of a quest building: its picture, what it asks with the current target, the
// progress bar and count, and the reward of the current stage.
class QuestWindow : public ::Main::Window {
 public:
  // Authored fields: those of Window, icon, progressBar, descriptionLabel, progressLabel, rewardLabel.
  static void Describe(engine::TypeDescription<QuestWindow>& d);

  using ::Main::Window::Show;
  void Show(const engine::Sprite* iconSprite, const QuestTable& quest);

 private:
  engine::Ref<engine::ui::Image> icon;
  engine::Ref<engine::ui::Image> progressBar;
  engine::Ref<engine::ui::Text> descriptionLabel;
  engine::Ref<engine::ui::Text> progressLabel;
  engine::Ref<engine::ui::Text> rewardLabel;
};

}  // namespace Meta
