/*
 * Shows and hides a speech bubble by switching its own scene object on and off.
 */
#include "Game/Meta/DialogWindow.h"

#include "engine/Methods.h"
#include "engine/SceneObject.h"
#include "engine/content/Registration.h"
#include "engine/ui/Text.h"

namespace Meta {

void DialogWindow::Describe(engine::TypeDescription<DialogWindow>& d) { d.Optional("textLabel", &DialogWindow::textLabel); }

void DialogWindow::Show(const std::string& msg) {
  // The text is set before the object is switched on, so the bubble does not appear with its
  // previous text.
  if (engine::ui::Text* label = textLabel.Get()) label->SetText(msg);
  GetSceneObject().SetActive(true);
}

void DialogWindow::Close() { GetSceneObject().SetActive(false); }

}  // namespace Meta

ENGINE_REGISTER_COMPONENT(Meta::DialogWindow, "DialogWindow")
ENGINE_REGISTER_METHOD(Meta::DialogWindow, "Close", &Meta::DialogWindow::Close)
