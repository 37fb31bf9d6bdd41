/*
 * Offers cheat actions through three keys and through methods registered by name. Most actions are
 * handed to the current level and do nothing when there is none. Speed changes go through
 * DebugWindowSetSpeed and are followed by WriteSpeed, which reads the speed back from the level,
 * so the label shows what the level holds and not what was asked for.
 */
#include "Game/Level/Diagnostics/DebugWindow.h"

#include <algorithm>
#include <cstdio>

#include "Game/Level/SceneNumber.h"
#include "Game/Map/Map.h"
#include "Vantor/Common/Cheats.h"
#include "Vantor/Common/Localization/LocalizationManager.h"
#include "Vantor/Game/Level/Level.h"
#include "engine/Input.h"
#include "engine/Methods.h"
#include "engine/content/ContentDatabase.h"
#include "engine/content/Registration.h"

namespace Level {

namespace {
using DebugWindowLevel = ::Vantor::Game::Level::Level;

void DebugWindowSetSpeed(DebugWindowLevel::CheatSpeed speed) {
  if (auto* level = DebugWindowLevel::ExistingInstance()) level->SetCheatSpeed(speed);
}
}  // namespace

void DebugWindow::Describe(engine::TypeDescription<DebugWindow>& d) {
  d.Field("window", &DebugWindow::_window);
  d.Optional("speedLabel", &DebugWindow::_speedLabel);
}

// Applies the remembered flag, whatever state the window object was authored in.
void DebugWindow::OnEnabled() { SetShown(_shown); }

void DebugWindow::SetShown(bool shown) {
  // With cheats disabled a request to show is stored as hidden, so the window does not appear by
  // itself if they are enabled later.
  _shown = shown && Vantor::Common::Cheats::Enabled();
  if (auto* window = _window.Get()) window->SetActive(_shown);
  if (_shown) WriteSpeed();
}

void DebugWindow::OnFrame() {
  if (!Vantor::Common::Cheats::Enabled()) return;
  if (engine::Input::GetKeyDown(ToggleKey)) SetShown(!_shown);
  if (engine::Input::GetKeyDown(ResourcesKey)) GrantResources();
  if (engine::Input::GetKeyDown(SpeedKey)) {
    const auto* level = DebugWindowLevel::ExistingInstance();
    const int now = level ? static_cast<int>(level->DebugCheatSpeed()) : 1;
    // Steps through the values 0, 1 and 2 and wraps: 2 becomes (2 + 1) % 3 = 0. This relies on
    // CheatSpeed having exactly these three values. Without a level the step is computed from 1
    // but set nowhere.
    DebugWindowSetSpeed(static_cast<DebugWindowLevel::CheatSpeed>((now + 1) % 3));
    WriteSpeed();
  }
}

void DebugWindow::GrantResources() {
  if (auto* level = DebugWindowLevel::ExistingInstance()) level->GrantCheatResources();
}

void DebugWindow::SlowSpeed() {
  DebugWindowSetSpeed(DebugWindowLevel::CheatSpeed::Slow);
  WriteSpeed();
}

void DebugWindow::NormalSpeed() {
  DebugWindowSetSpeed(DebugWindowLevel::CheatSpeed::Normal);
  WriteSpeed();
}

void DebugWindow::FastSpeed() {
  DebugWindowSetSpeed(DebugWindowLevel::CheatSpeed::Fast);
  WriteSpeed();
}

std::string DebugWindow::UnlockNextLevel() {
  // An empty string is returned when cheats are disabled, and the map is left untouched.
  if (!Vantor::Common::Cheats::Enabled()) return {};
  return ::Map::Map::UnlockFirstIncomplete(CampaignLevelScenes());
}

void DebugWindow::WinLevel() {
  if (auto* level = DebugWindowLevel::ExistingInstance()) level->WinByCheat();
}

std::vector<std::string> DebugWindow::CampaignLevelScenes() {
  std::vector<std::string> scenes;
  const engine::ContentDatabase* content = engine::ContentDatabase::Current();
  if (!content) return scenes;
  for (const std::string& name : content->GetProject().SceneNames()) {
    // rfind with position 0 matches only at the start of the name, so this is a prefix test. A
    // scene with the prefix but no positive number is skipped.
    if (name.rfind("Level ", 0) == 0 && SceneNumber(name) > 0) scenes.push_back(name);
  }
  // Sorted by number because text order would put "Level 10" before "Level 2". Scenes with equal
  // numbers keep the project's order.
  std::stable_sort(scenes.begin(), scenes.end(),
                   [](const std::string& a, const std::string& b) { return SceneNumber(a) < SceneNumber(b); });
  return scenes;
}

void DebugWindow::WriteSpeed() {
  auto* label = _speedLabel.Get();
  if (!label) return;
  const auto* level = DebugWindowLevel::ExistingInstance();
  // Without a level the label shows the scale of Normal.
  const float scale = DebugWindowLevel::CheatTimeScale(level ? level->DebugCheatSpeed() : DebugWindowLevel::CheatSpeed::Normal);
  char text[96];
  // The text is cut to 95 characters plus the terminator if the translation is long. %g drops
  // trailing zeros, so a scale of 1 prints as "1" and 0.5 as "0.5".
  std::snprintf(text, sizeof text, "%s: %g", Vantor::Common::Localization::LocalizationManager::GetString("debug_speed").c_str(),
                static_cast<double>(scale));
  label->SetText(text);
}

}  // namespace Level

ENGINE_REGISTER_COMPONENT(Level::DebugWindow, "DebugWindow")
ENGINE_REGISTER_METHOD(Level::DebugWindow, "Show", &Level::DebugWindow::Show)
ENGINE_REGISTER_METHOD(Level::DebugWindow, "Close", &Level::DebugWindow::Close)
ENGINE_REGISTER_METHOD(Level::DebugWindow, "GrantResources", &Level::DebugWindow::GrantResources)
ENGINE_REGISTER_METHOD(Level::DebugWindow, "SlowSpeed", &Level::DebugWindow::SlowSpeed)
ENGINE_REGISTER_METHOD(Level::DebugWindow, "NormalSpeed", &Level::DebugWindow::NormalSpeed)
ENGINE_REGISTER_METHOD(Level::DebugWindow, "FastSpeed", &Level::DebugWindow::FastSpeed)
ENGINE_REGISTER_METHOD(Level::DebugWindow, "UnlockNextLevel", &Level::DebugWindow::UnlockNextLevel)
ENGINE_REGISTER_METHOD(Level::DebugWindow, "WinLevel", &Level::DebugWindow::WinLevel)
