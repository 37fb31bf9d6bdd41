/*
 * Shows level guides page by page and moves between them. ShowFromScene, Next and Previous lead to
 * ShowFromLevel, which records the guide and its place in Guides(), shows page 0, wires the page
 * toggles to ShowPage and opens the window through Show. ShowPage fills the text and the
 * screenshot from _currentGuide, so that has to be set first. Show and Close pause and resume a
 * running level as a pair, linked by _pausedLevel. ShowSelectedLevel is a separate path that draws
 * a per-level entry into the same image and text without touching the current guide.
 */
#include "Game/Main/Walkthrough.h"

#include <algorithm>
#include <cctype>

#include "Game/Level/LevelSceneSwitch.h"
#include "Game/Level/LevelTimer.h"
#include "Game/Main/ExtrasPicture.h"
#include "Vantor/Common/Localization/LocalizationManager.h"
#include "Vantor/Game/Level/Level.h"
#include "engine/Log.h"
#include "engine/Methods.h"
#include "engine/Paths.h"
#include "engine/SceneObject.h"
#include "engine/content/ContentDatabase.h"
#include "engine/content/Registration.h"

namespace Main {

using Vantor::Common::Localization::LocalizationManager;

namespace {
using WalkthroughFrameworkLevel = ::Vantor::Game::Level::Level;

// The number of the first space-separated word that starts with a digit (its leading digits);
// 0 when there is none.
int WalkthroughSceneNumber(const std::string& name) {
  std::size_t at = 0;
  while (at < name.size()) {
    // "Level 12b" skips "Level", starts again at position 6 and gives 12. Two spaces in a row make
    // an empty word, which end > at passes over. With no space left, find gives npos; the clamp to
    // size() makes that word the last.
    const std::size_t end = std::min(name.find(' ', at), name.size());
    if (end > at && std::isdigit(static_cast<unsigned char>(name[at]))) {
      int number = 0;
      // The limit keeps number far from overflow: "1234567" stops at 123456.
      for (std::size_t i = at; i < end && std::isdigit(static_cast<unsigned char>(name[i])) && number < 100000; ++i) {
        number = number * 10 + (name[i] - '0');
      }
      return number;
    }
    at = end + 1;
  }
  return 0;
}

bool WalkthroughNamesBonus(std::string name) {
  // tolower is undefined for most negative values, which plain char can hold, hence the unsigned
  // parameter.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name.find("bonus") != std::string::npos;
}

void WalkthroughSetActive(engine::ui::Toggle* toggle, bool active) {
  if (toggle) toggle->GetSceneObject().SetActive(active);
}
}  // namespace

void Walkthrough::Describe(engine::TypeDescription<Walkthrough>& d) {
  d.Base<Window>();
  d.Optional("levelImage", &Walkthrough::_levelImage);
  d.Optional("levelDescription", &Walkthrough::_levelDescription);
  d.Optional("levelName", &Walkthrough::_levelName);
  d.Optional("walkthroughLevels", &Walkthrough::_walkthroughLevels);
  d.Optional("guides", &Walkthrough::_guides);
  d.Optional("pageToggles", &Walkthrough::pageToggles);
  d.Optional("nextButton", &Walkthrough::_nextButton);
  d.Optional("prevButton", &Walkthrough::_prevButton);
}

const std::vector<const Guide*>& Walkthrough::Guides() {
  if (_guidesGathered) return _guides;
  _guidesGathered = true;
  // An authored list loses its null entries and otherwise keeps its own order; the sort below is
  // for guides gathered from the content.
  std::erase(_guides, nullptr);
  if (!_guides.empty()) return _guides;
  if (engine::ContentDatabase* content = engine::ContentDatabase::Current()) {
    for (const auto& asset : content->Assets()) {
      if (const auto* guide = dynamic_cast<const Guide*>(asset.get())) _guides.push_back(guide);
    }
  }
  std::stable_sort(_guides.begin(), _guides.end(), [](const Guide* a, const Guide* b) {
    // Guides 3, bonus 1 and 1 end up as 1, 3, bonus 1. Equal numbers stay in content order because
    // the sort is stable.
    if (a->IsBonusLvl() != b->IsBonusLvl()) return !a->IsBonusLvl();
    return a->LvlNumber() < b->LvlNumber();
  });
  return _guides;
}

void Walkthrough::Show() {
  // ShowFromLevel calls this on each change of guide; with the window already current there is
  // nothing to open or pause again.
  if (CurrentWindow() != this) {
    Window::Show();
    WalkthroughFrameworkLevel* level = WalkthroughFrameworkLevel::ExistingInstance();
    if (level && !level->Paused()) {
      level->SetPaused(true);
      if (::Level::LevelTimer* timer = ::Level::LevelTimer::ExistingInstance()) timer->Mute();
      _pausedLevel = true;
    }
  }
}

void Walkthrough::Close() {
  Window::Close();
  if (!_pausedLevel) return;
  // Cleared here so that a further Close cannot lift a pause set by something else since.
  _pausedLevel = false;
  if (::Level::LevelTimer* timer = ::Level::LevelTimer::ExistingInstance()) timer->UnMute();
  if (WalkthroughFrameworkLevel* level = WalkthroughFrameworkLevel::ExistingInstance()) level->SetPaused(false);
}

std::optional<std::size_t> Walkthrough::GuideIndexForScene(const std::string& sceneName) {
  const int number = WalkthroughSceneNumber(sceneName);
  const bool bonus = WalkthroughNamesBonus(sceneName);
  const std::vector<const Guide*>& guides = Guides();
  for (std::size_t i = 0; i < guides.size(); ++i) {
    // Both parts must match, as a regular and a bonus level can share a number: "Bonus 3" asks for
    // number 3 with the bonus flag, "Level 3" without it. A name without a number looks for 0.
    if (guides[i]->LvlNumber() == number && guides[i]->IsBonusLvl() == bonus) return i;
  }
  return std::nullopt;
}

void Walkthrough::ShowFromScene() {
  const std::string scene = ::Level::ActiveSceneName();
  if (std::optional<std::size_t> index = GuideIndexForScene(scene)) {
    ShowFromLevel(Guides()[*index]);
  } else {
    engine::Log::Message("Walkthrough: no guide for the scene " + scene);
  }
}

void Walkthrough::ShowFromLevel(const Guide* guide) {
  if (!guide) return;
  const std::vector<const Guide*>& guides = Guides();
  const auto found = std::find(guides.begin(), guides.end(), guide);
  _currentGuide = guide;
  // A guide outside the list is still shown, but -1 leaves both the next and the previous button
  // off.
  _currentIndex = found == guides.end() ? -1 : static_cast<int>(found - guides.begin());
  ShowPage(0);
  if (engine::ui::Text* name = _levelName.Get()) name->SetText(guide->LevelName());

  // Every page toggle, less those this guide has no page for. A regular guide keeps the last
  // toggle, which stands for its last page.
  const int toggles = static_cast<int>(pageToggles.size());
  const int pages = static_cast<int>(guide->Pages().size());
  for (const auto& toggle : pageToggles) WalkthroughSetActive(toggle.Get(), true);
  if (guide->IsBonusLvl()) {
    for (int i = pages; i < toggles; ++i) WalkthroughSetActive(pageToggles[i].Get(), false);
  } else {
    // With 5 toggles and 3 pages a regular guide hides toggles 2 and 3, leaving 0, 1 and 4; a
    // bonus guide hides 3 and 4.
    for (int i = std::max(pages - 1, 0); i <= toggles - 2; ++i) WalkthroughSetActive(pageToggles[i].Get(), false);
  }
  _activeToggles.clear();
  for (const auto& toggle : pageToggles) {
    engine::ui::Toggle* shown = toggle.Get();
    if (!shown || !shown->GetSceneObject().ActiveSelf()) continue;
    // Pages are counted over the visible toggles, not by position in pageToggles: with toggles 0,
    // 1 and 4 left, toggle 4 opens page 2.
    const int page = static_cast<int>(_activeToggles.size());
    // The toggles are reused from guide to guide; listeners left over would still call ShowPage
    // with their old number.
    shown->OnValueChanged().RemoveAllListeners();
    // The listener holds a Ref and checks it, in case the toggle outlives this window.
    engine::Ref<Walkthrough> self(this);
    shown->OnValueChanged().AddListener([self, page](bool on) {
      if (Walkthrough* walkthrough = self.Get(); walkthrough && on) walkthrough->ShowPage(page);
    });
    // ShowPage(0) has already run, so the first toggle is switched on without calling its
    // listener.
    shown->SetIsOnWithoutNotify(page == 0);
    _activeToggles.emplace_back(shown);
  }
  UpdateButtons();
  Show();
}

void Walkthrough::UpdateButtons() {
  const int count = static_cast<int>(Guides().size());
  if (engine::ui::Button* next = _nextButton.Get()) next->SetInteractable(_currentIndex >= 0 && _currentIndex + 1 < count);
  if (engine::ui::Button* prev = _prevButton.Get()) prev->SetInteractable(_currentIndex > 0);
}

void Walkthrough::Next() {
  const std::vector<const Guide*>& guides = Guides();
  if (_currentIndex >= 0 && static_cast<std::size_t>(_currentIndex) + 1 < guides.size()) {
    ShowFromLevel(guides[static_cast<std::size_t>(_currentIndex) + 1]);
  }
}

void Walkthrough::Previous() {
  if (_currentIndex > 0) ShowFromLevel(Guides()[static_cast<std::size_t>(_currentIndex) - 1]);
}

void Walkthrough::ShowPage(int index) {
  if (!_currentGuide || index < 0 || static_cast<std::size_t>(index) >= _currentGuide->Pages().size()) return;
  _currentPage = index;
  const Guide::Page& page = _currentGuide->Pages()[static_cast<std::size_t>(index)];
  std::string description;
  for (GuideString hint : page.Strings()) description += Guide::Page::GetString(hint) + "\n";
  if (engine::ui::Text* text = _levelDescription.Get()) text->SetText(description);
  const std::filesystem::path file = engine::Paths::StreamingAssets() / "Guides" / _currentGuide->ScreenshotName() /
                                     (std::to_string(index + 1) + ".png");
  ShowPicture(ExtrasPicture::Load(file, {0.5f, 0.5f}));
}

void Walkthrough::ShowPicture(std::unique_ptr<engine::Sprite> picture) {
  engine::ui::Image* image = _levelImage.Get();
  if (image) {
    image->SetSprite(picture.get());
    // Without a picture the image would show its plain colour: it shows nothing instead.
    image->SetAlpha(picture ? 1.0f : 0.0f);
  }
  // The old sprite is freed by this move, after the image has been given the new one; the other
  // way round the image would refer to a deleted sprite.
  _picture = std::move(picture);
}

void Walkthrough::ShowSelectedLevel() {
  // Emptied first, so that with no toggle on nothing of an earlier selection remains.
  ShowPicture(nullptr);
  if (engine::ui::Text* text = _levelDescription.Get()) text->SetText(std::string());
  for (const auto& entry : _walkthroughLevels) {
    WalkthroughLevel* level = entry.Get();
    engine::ui::Toggle* toggle = level ? level->GetToggle() : nullptr;
    if (!toggle || !toggle->IsOn()) continue;
    ShowPicture(level->Screenshot());
    if (engine::ui::Text* text = _levelDescription.Get()) text->SetText(LocalizationManager::GetText(level->Description()));
    return;
  }
}

std::vector<engine::ui::Toggle*> Walkthrough::ActiveToggles() const {
  std::vector<engine::ui::Toggle*> toggles;
  for (const auto& toggle : _activeToggles) {
    if (engine::ui::Toggle* alive = toggle.Get()) toggles.push_back(alive);
  }
  return toggles;
}

}  // namespace Main

ENGINE_REGISTER_COMPONENT(Main::Walkthrough, "Walkthrough")
ENGINE_REGISTER_METHOD(Main::Walkthrough, "Show", &Main::Walkthrough::Show)
ENGINE_REGISTER_METHOD(Main::Walkthrough, "Close", &Main::Walkthrough::Close)
ENGINE_REGISTER_METHOD(Main::Walkthrough, "ShowFromScene", &Main::Walkthrough::ShowFromScene)
ENGINE_REGISTER_METHOD(Main::Walkthrough, "Next", &Main::Walkthrough::Next)
ENGINE_REGISTER_METHOD(Main::Walkthrough, "Previous", &Main::Walkthrough::Previous)
ENGINE_REGISTER_METHOD(Main::Walkthrough, "ShowPage", &Main::Walkthrough::ShowPage)
ENGINE_REGISTER_METHOD(Main::Walkthrough, "ShowSelectedLevel", &Main::Walkthrough::ShowSelectedLevel)
