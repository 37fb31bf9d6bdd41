#pragma once

#include "engine/Behaviour.h"
#include "engine/Callbacks.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Vector2.h"
#include "engine/content/TypeDescription.h"

namespace engine::ui {
class RectTransform;
}

namespace Presentation {

// A UI panel that slides open (from `startPos` towards `endPos`, to larger x) and shut, only one
// open at a time: a panel that starts opening shuts every other. A move runs at `speed`: its
// normalised time grows by frame time × speed × speed ÷ distance, so it follows the game's clock.
//
//   {"type": "UIMove", "startPos": [-400, 0], "endPos": [0, 0], "speed": 40}
class UIMove : public engine::Behaviour {
 public:
  enum class Direction { Forward = 0, Revers = 1, Open = 2, Close = 3 };

  // Raised with the panel that opens (every other one shuts), or with none to shut them all.
  static engine::Callbacks<UIMove*> HidingHander;

  // Authored fields: startPos, endPos, speed.
  static void Describe(engine::TypeDescription<UIMove>& d);

  void OnFirstFrame() override;
  void OnDestroyed() override;

  // Opens a shut panel, shuts an open one; nothing while it moves.
  void Forward();
  // Shuts the panel from wherever it is.
  void Revers();
  // Shuts every panel.
  void HideAll();

  Direction Dir() const { return dir; }

  engine::Vector2 startPos{};
  engine::Vector2 endPos{};
  float speed = 1.0f;
  float time = 0.0f;
  float normalizedTime = 0.0f;
  float distance = 0.0f;
  Direction dir = Direction::Close;

 private:
  void OnElemenHiding(UIMove* panel);
  // Opening goes to `endPos` and shuts the other panels first; closing goes to `startPos`.
  engine::Routine Move(bool opening);

  engine::Ref<engine::ui::RectTransform> rect;
  int _hidingKey = -1;
};

}  // namespace Presentation
