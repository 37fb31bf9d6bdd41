/*
 * Slides a notice in and out when MetaObject::HiddenObjectFoundHandler is raised. OnCreated
 * subscribes, the handler calls Show, and Show replaces the running routine with a new Slide that
 * moves the rectangle by its anchored x. OnDestroyed takes the subscription back, since the
 * handler list is static and outlives the window.
 */
#include "Game/Meta/HiddenObjectWindow.h"

#include "Game/Meta/MetaObject.h"
#include "engine/SceneObject.h"
#include "engine/Waits.h"
#include "engine/content/Registration.h"

namespace Meta {

void HiddenObjectWindow::Describe(engine::TypeDescription<HiddenObjectWindow>& d) {
  d.Optional("rectTransform", &HiddenObjectWindow::rectTransform);
  d.Optional("speed", &HiddenObjectWindow::speed);
  d.Optional("delay", &HiddenObjectWindow::delay);
}

void HiddenObjectWindow::OnCreated() {
  if (!rectTransform) rectTransform = engine::Ref<engine::ui::RectTransform>(GetSceneObject().GetComponent<engine::ui::RectTransform>());
  engine::Ref<HiddenObjectWindow> self(this);
  _foundKey = MetaObject::HiddenObjectFoundHandler.Add([self](int) {
    if (HiddenObjectWindow* window = self.Get()) window->Show();
  });
}

void HiddenObjectWindow::OnDestroyed() {
  if (_foundKey != 0) MetaObject::HiddenObjectFoundHandler.Remove(_foundKey);
  _foundKey = 0;
}

void HiddenObjectWindow::Show() {
  // Stopping the earlier slide first keeps two routines from pulling the same rectangle in
  // opposite directions.
  StopRoutine(_slide);
  _slide = StartRoutine(Slide());
}

// A speed of zero or less ends the routine at once, as the loops could not reach their bounds with
// it.
engine::Routine HiddenObjectWindow::Slide() {
  // The notice's rectangle is looked up at every step: it may go with its scene while the notice waits.
  if (!rectTransform || speed <= 0.0f) co_return;
  // The test comes before the step, so the notice may stop less than one step past ShownX: from
  // -260 at speed 20, twelve steps give -20 and the thirteenth rests at 0.
  while (rectTransform && rectTransform->AnchoredPosition().x < ShownX) {
    rectTransform->SetAnchoredPosition({rectTransform->AnchoredPosition().x + speed, rectTransform->AnchoredPosition().y});
    co_await engine::FixedStep();
  }
  co_await engine::RealSeconds(delay);
  while (rectTransform && rectTransform->AnchoredPosition().x > HiddenX) {
    rectTransform->SetAnchoredPosition({rectTransform->AnchoredPosition().x - speed, rectTransform->AnchoredPosition().y});
    co_await engine::FixedStep();
  }
}

}  // namespace Meta

ENGINE_REGISTER_COMPONENT(Meta::HiddenObjectWindow, "HiddenObjectWindow")
