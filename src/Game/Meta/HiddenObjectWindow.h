#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/content/TypeDescription.h"
#include "engine/ui/RectTransform.h"

namespace Meta {

// The notice that slides in from the left edge when a hidden object is found, as the quest notice
// does: right by `speed` per physics step until it rests at ShownX, `delay` seconds of real time,
// then left until it is out at HiddenX. A find while it shows starts the slide again from where it is.
class HiddenObjectWindow : public engine::Behaviour {
 public:
  static constexpr float ShownX = -5.0f;
  static constexpr float HiddenX = -260.0f;

  // Authored fields: rectTransform (its own when absent), speed, delay.
  static void Describe(engine::TypeDescription<HiddenObjectWindow>& d);

  void OnCreated() override;
  void OnDestroyed() override;
  void Show();

  engine::Ref<engine::ui::RectTransform> rectTransform;
  float speed = 20.0f;
  float delay = 2.0f;

 private:
  engine::Routine Slide();

  engine::RoutineHandle _slide;
  int _foundKey = 0;
};

}  // namespace Meta
