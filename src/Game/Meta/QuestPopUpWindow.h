#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/content/TypeDescription.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
class Sprite;
}

namespace Meta {

// The notice that slides in from the left edge when a quest stage pays: the quest's icon and
// "+" and the amount. It slides in by `speed` per physics step, stays `delay` seconds (real time)
// and slides out again.
class QuestPopUpWindow : public engine::Behaviour {
 public:
  // Where the notice rests when shown, and how far out it waits, in canvas units.
  static constexpr float kShownX = -5.0f;
  static constexpr float kHiddenX = -260.0f;

  // Authored fields: rectTransform, speed, delay, icon, countLabel.
  static void Describe(engine::TypeDescription<QuestPopUpWindow>& d);

  void OnCreated() override;
  void OnDestroyed() override;
  void Show(int amount, const engine::Sprite* questIcon);

 private:
  engine::Routine Slide();

  engine::Ref<engine::ui::RectTransform> rectTransform;
  float speed = 20.0f;
  float delay = 2.0f;
  engine::Ref<engine::ui::Image> icon;
  engine::Ref<engine::ui::Text> countLabel;
  engine::RoutineHandle _slide;
  int _questKey = 0;
};

}  // namespace Meta
