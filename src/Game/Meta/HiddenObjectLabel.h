#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/content/TypeDescription.h"
#include "engine/ui/Text.h"

namespace Meta {

// A level's line saying whether its hidden object was found:
//
//   {"type": "HiddenObjectLabel", "label": "#line/Text", "foundKey": "hidden_object_found_line",
//    "notFoundKey": "hidden_object_not_found_line"}
//
// Once before its first frame: in a bonus level, or in a level that hides no object of the family
// (no MetaObject there names it and it was never found), the line's parent object is hidden, so no
// level claims an object it does not have. Otherwise the counter is the family and the level's
// number (HiddenObject7), and the line shows foundKey's text when it is 1, else notFoundKey's.
class HiddenObjectLabel : public engine::Behaviour {
 public:
  // Authored fields: label, resourceName ("HiddenObject" when absent), foundKey, notFoundKey.
  static void Describe(engine::TypeDescription<HiddenObjectLabel>& d);

  void OnCreated() override;
  void OnFirstFrame() override;

  // The counter the line speaks of, once known.
  const std::string& Name() const { return _name; }

  engine::Ref<engine::ui::Text> label;
  std::string resourceName = "HiddenObject";
  std::string foundKey;
  std::string notFoundKey;

 private:
  bool LevelHidesIt() const;
  void HideLine();

  std::string _name;
};

}  // namespace Meta
