#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {
namespace ui {

// Children in a column, from the top down:
//
//   {"type": "VerticalLayoutGroup", "spacing": 10, "padding": {"left": 20, "top": 20},
//    "childAlignment": "UpperCenter", "childControlWidth": false, "childControlHeight": false}
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  static void Describe(TypeDescription<VerticalLayoutGroup>& d) { d.Base<HorizontalOrVerticalLayoutGroup>(); }
  void Arrange() override { ArrangeAlong(true); }
};

}  // namespace ui
}  // namespace engine
