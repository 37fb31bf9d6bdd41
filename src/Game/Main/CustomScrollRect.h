#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/content/TypeDescription.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

namespace Main {

// Arrow buttons for a list in a scroll view: each press moves the view a tenth of its range.
//
//   {"type": "CustomScrollRect", "scrollRect": "#view/ScrollRect", "scrollBar": "#bar/Slider"}
//
// The optional scroll bar (a slider of 0..1) follows the view.
class CustomScrollRect : public engine::Behaviour {
 public:
  // Authored fields: scrollRect, scrollBar.
  static void Describe(engine::TypeDescription<CustomScrollRect>& d);

  void ScrollUp();
  void ScrollDown();

 private:
  void Move(float by);

  engine::Ref<engine::ui::ScrollRect> _scrollRect;
  engine::Ref<engine::ui::Slider> _scrollBar;
};

}  // namespace Main
