/*
 * Fills the quest panel from the quest it is given and then lets the base window open it. The
 * quest is not kept, so a count that changes while the panel is open appears only at the next
 * Show.
 */
#include "Game/Meta/QuestWindow.h"

#include "Game/Meta/QuestTable.h"
#include "Vantor/Common/Localization/LocalizationManager.h"
#include "engine/Methods.h"
#include "engine/content/Registration.h"
#include "engine/render/Sprite.h"

namespace Meta {

void QuestWindow::Describe(engine::TypeDescription<QuestWindow>& d) {
  d.Base<Window>();
  d.Optional("icon", &QuestWindow::icon);
  d.Optional("progressBar", &QuestWindow::progressBar);
  d.Optional("descriptionLabel", &QuestWindow::descriptionLabel);
  d.Optional("progressLabel", &QuestWindow::progressLabel);
  d.Optional("rewardLabel", &QuestWindow::rewardLabel);
}

void QuestWindow::Show(const engine::Sprite* iconSprite, const QuestTable& quest) {
  if (engine::ui::Image* image = icon.Get(); image && iconSprite) image->SetSprite(iconSprite);
  if (engine::ui::Text* text = descriptionLabel.Get()) {
    // The quest's name doubles as the localization key; the current target follows after a space,
    // so a target of 10 ends the line in " 10".
    text->SetText(::Vantor::Common::Localization::LocalizationManager::GetString(quest.QuestName()) + " " +
                  std::to_string(quest.GetTargetCount()));
  }
  if (engine::ui::Image* bar = progressBar.Get()) bar->SetFillAmount(quest.GetProgress());
  if (engine::ui::Text* text = rewardLabel.Get()) text->SetText(std::to_string(quest.GetReward()));
  if (engine::ui::Text* text = progressLabel.Get()) text->SetText(quest.GetStringState());
  // Called last, when the widgets already hold the new quest's values.
  Window::Show();
}

}  // namespace Meta

ENGINE_REGISTER_COMPONENT(Meta::QuestWindow, "QuestWindow")
ENGINE_REGISTER_METHOD(Meta::QuestWindow, "Close", &Meta::QuestWindow::Close)
