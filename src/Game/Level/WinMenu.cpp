/*
 * Prepares and opens the window shown after a won level. Show(int) hides the stars that were not
 * earned, fills in the texts, picks the background and star sprites, and ends in Show(), which
 * does the actual opening. Once open, OnFrame and the registered GoToTheMap method lead out of the
 * level.
 */
#include "Game/Level/WinMenu.h"

#include "Game/Level/ActivePlayer.h"
#include "Game/Level/DeveloperRecordObserver.h"
#include "Game/Level/Fireworks.h"
#include "Game/Level/LevelSceneSwitch.h"
#include "Game/Level/LevelTimeView.h"
#include "Game/Main/EscapeButton.h"
#include "Vantor/Common/Localization/LocalizationManager.h"
#include "Vantor/Game/Level/Level.h"
#include "Vantor/Common/SceneManagement/SceneSwitcher.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/Methods.h"
#include "engine/content/Registration.h"

namespace Level {

namespace {
constexpr int kWinMenuNormal = 1;
constexpr int kWinMenuHard = 2;

// Deactivates the star's whole object, not just its image, and skips a star that was not authored.
void Hide(const engine::Ref<engine::ui::Image>& star) {
  if (engine::ui::Image* image = star.Get()) image->GetSceneObject().SetActive(false);
}
}  // namespace

void WinMenu::Describe(engine::TypeDescription<WinMenu>& d) {
  d.Base<Window>();
  d.Optional("star1", &WinMenu::_star1);
  d.Optional("star2", &WinMenu::_star2);
  d.Optional("star3", &WinMenu::_star3);
  d.Optional("windowImage", &WinMenu::_windowImage);
  d.Optional("hardModeWindowSprite", &WinMenu::_hardModeWindowSprite);
  d.Optional("brokeRecordStarSprite", &WinMenu::_brokeRecordStarSprite);
  d.Optional("timeText", &WinMenu::_timeText);
  d.Optional("starsGroup", &WinMenu::_starsGroup);
  d.Optional("easyNote", &WinMenu::_easyNote);
}

void WinMenu::ShowResultTexts(int gameMode) {
  // Modes below 1 are easy. The star row and the note are switched in opposite directions, so one
  // of them at most is active.
  const bool easy = gameMode < kWinMenuNormal;
  if (engine::SceneObject* stars = _starsGroup.Get()) stars->SetActive(!easy);
  if (engine::SceneObject* note = _easyNote.Get()) note->SetActive(easy);
  if (engine::ui::Text* text = _timeText.Get()) {
    const auto* level = ::Vantor::Game::Level::Level::ExistingInstance();
    // The cast drops the fraction: 83.9 seconds is formatted as 83. Without a level the time is 0.
    const int seconds = level ? static_cast<int>(level->CurrentLevelTime()) : 0;
    text->SetText(::Vantor::Common::Localization::LocalizationManager::GetString("winmenu_time") + " " +
                  LevelTimeView::Format(seconds));
  }
}

void WinMenu::Show(int starsCount) {
  // Stars are hidden from the right: a count of 1 hides the third and second, 0 hides all three.
  // Nothing here switches a star back on, so they must be active beforehand.
  if (starsCount <= 2) Hide(_star3);
  if (starsCount < 2) Hide(_star2);
  if (starsCount <= 0) Hide(_star1);
  const int gameMode = ActiveGameMode();
  ShowResultTexts(gameMode);
  // Exactly three stars take neither branch: the background stays and the record check below still
  // runs. Fewer than three open the window at once, without that check.
  if ((gameMode == kWinMenuHard || gameMode == kWinMenuNormal) && starsCount > 3) {
    if (engine::ui::Image* background = _windowImage.Get()) background->SetSprite(_hardModeWindowSprite);
  } else if (starsCount < 3) {
    Show();
    return;
  }
  const auto* observer = GetSceneObject().GetComponent<DeveloperRecordObserver>();
  // The mode test keeps record stars out of the easy mode, whatever the observer says.
  if (gameMode >= kWinMenuNormal && observer && observer->BrokeRecord()) {
    for (const auto* star : {&_star1, &_star2, &_star3}) {
      if (engine::ui::Image* image = star->Get()) image->SetSprite(_brokeRecordStarSprite);
    }
  }
  Show();
}

void WinMenu::Show() {
  Window::Show();
  // Brings the content to full size, whatever scale it was left at.
  if (engine::SceneObject* content = Content()) content->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
  if (auto* animator = GetSceneObject().GetComponent<engine::Animator>()) animator->Play("Show");
  if (auto* fireworks = GetSceneObject().GetWorld().FindObjectOfType<Fireworks>()) fireworks->Show();
}

void WinMenu::OnFrame() {
  // Escape on the win window does what its only button does.
  if (CurrentWindow() == this && ::Main::EscapeButton::TakeEscape()) GoToTheMap();
}

void WinMenu::GoToTheMap() {
  // A level started directly (from the command line) has no scene to go back to; the map is where
  // every level leads, so Continue never leaves the player stuck on the window.
  auto* switcher = ::Vantor::Common::SceneManagement::SceneSwitcher::Instance();
  // A missing switcher and an empty last scene name both count as having no scene to return to.
  const bool hasPrevious = switcher && !switcher->LastSceneName().empty();
  SwitchScene(hasPrevious ? "" : "Map");
}

}  // namespace Level

ENGINE_REGISTER_COMPONENT(Level::WinMenu, "WinMenu")
ENGINE_REGISTER_METHOD(Level::WinMenu, "GoToTheMap", &Level::WinMenu::GoToTheMap)
