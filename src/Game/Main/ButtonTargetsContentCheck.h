#pragma once

#include <string>
#include <vector>

#include "engine/content/ContentCheck.h"

namespace Main {

// Buttons in a scene that would do nothing when pressed: a call whose target object lacks the
// component it names, or a call that opens a window the component was never given (the pause
// menu's Options without its "optionsWindow"). Such a button looks alive and is not, so the
// content check reports it with the scene file and the button's place.
class ButtonTargetsContentCheck : public engine::ContentCheck {
 public:
  void Built(const std::string& where, const std::vector<engine::SceneObject*>& roots,
             engine::ContentErrors& errors) override;
};

}  // namespace Main
