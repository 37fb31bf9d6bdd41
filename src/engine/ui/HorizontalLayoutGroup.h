#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {
namespace ui {

// Children in a row, from the left:
//
//   {"type": "HorizontalLayoutGroup", "spacing": 10, "padding": {"left": 20, "top": 20},
//    "childAlignment": "UpperCenter", "childControlWidth": false, "childControlHeight": false}
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  static void Describe(TypeDescription<HorizontalLayoutGroup>& d) { d.Base<HorizontalOrVerticalLayoutGroup>(); }
  void Arrange() override { ArrangeAlong(false); }
};

}  // namespace ui
}  // namespace engine
