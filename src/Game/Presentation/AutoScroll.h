#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/content/TypeDescription.h"

namespace engine::ui {
class ScrollRect;
}

namespace Presentation {

// A scroll view that scrolls itself down from the top, by `speed` × 0.005 of its height every
// physics step, until it reaches the bottom. PauseScroll (the reader took over) holds it for three
// seconds of real time; scrolled back up from the bottom, it then starts again.
//
//   {"type": "AutoScroll", "speed": 0.4}
class AutoScroll : public engine::Behaviour {
 public:
  static constexpr double kPauseSeconds = 3.0;

  // Authored fields: speed.
  static void Describe(engine::TypeDescription<AutoScroll>& d);

  void OnFirstFrame() override;
  void PauseScroll();

  bool IsPaused() const { return isPaused; }
  bool IsStoped() const { return isStoped; }

  float speed = 1.0f;
  bool isPaused = false;
  bool isStoped = false;

 private:
  engine::Routine Scrolling();
  engine::Routine Pause();

  engine::Ref<engine::ui::ScrollRect> scrollRect;
};

}  // namespace Presentation
