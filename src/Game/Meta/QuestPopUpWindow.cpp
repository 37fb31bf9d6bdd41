/*
 * Shows a notice whenever QuestTable raises its handler: the callback fills in the label and icon,
 * then a routine moves the panel in, waits and moves it out.
 */
#include "Game/Meta/QuestPopUpWindow.h"

#include "Game/Meta/QuestTable.h"
#include "engine/Waits.h"
#include "engine/content/Registration.h"
#include "engine/render/Sprite.h"

namespace Meta {

void QuestPopUpWindow::Describe(engine::TypeDescription<QuestPopUpWindow>& d) {
  d.Optional("rectTransform", &QuestPopUpWindow::rectTransform);
  d.Optional("speed", &QuestPopUpWindow::speed);
  d.Optional("delay", &QuestPopUpWindow::delay);
  d.Optional("icon", &QuestPopUpWindow::icon);
  d.Optional("countLabel", &QuestPopUpWindow::countLabel);
}

void QuestPopUpWindow::OnCreated() {
  // The callback holds a reference it checks on each call, not a bare pointer to this component.
  engine::Ref<QuestPopUpWindow> self(this);
  _questKey = QuestTable::QuestHandler().Add([self](int amount, const engine::Sprite* questIcon) {
    if (QuestPopUpWindow* popUp = self.Get()) popUp->Show(amount, questIcon);
  });
}

void QuestPopUpWindow::OnDestroyed() {
  if (_questKey != 0) QuestTable::QuestHandler().Remove(_questKey);
  _questKey = 0;
}

void QuestPopUpWindow::Show(int amount, const engine::Sprite* questIcon) {
  if (engine::ui::Text* label = countLabel.Get()) label->SetText("+" + std::to_string(amount));
  // Without an icon the previous sprite stays.
  if (engine::ui::Image* image = icon.Get(); image && questIcon) image->SetSprite(questIcon);
  // A new payment replaces the running slide, and the next one carries on from wherever the panel
  // is.
  StopRoutine(_slide);
  _slide = StartRoutine(Slide());
}

engine::Routine QuestPopUpWindow::Slide() {
  engine::ui::RectTransform* rect = rectTransform.Get();
  // A speed of zero or less would never reach the end of the loops below.
  if (!rect || speed <= 0.0f) co_return;
  // From -260 at speed 20 this takes 13 steps and stops at 0, just past kShownX.
  while (rect->AnchoredPosition().x < kShownX) {
    rect->SetAnchoredPosition({rect->AnchoredPosition().x + speed, rect->AnchoredPosition().y});
    co_await engine::FixedStep();
  }
  co_await engine::RealSeconds(delay);
  while (rect->AnchoredPosition().x > kHiddenX) {
    rect->SetAnchoredPosition({rect->AnchoredPosition().x - speed, rect->AnchoredPosition().y});
    co_await engine::FixedStep();
  }
}

}  // namespace Meta

ENGINE_REGISTER_COMPONENT(Meta::QuestPopUpWindow, "QuestPopUpWindow")
