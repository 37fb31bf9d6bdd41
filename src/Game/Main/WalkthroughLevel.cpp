/*
 * One entry of the walkthrough list, tied to a level configuration. OnCreated writes its label
 * and, when _activateAfterLevel names a level, enables its toggle according to the player's
 * results. Description builds one name from the configuration that serves both as the text key and
 * as the screenshot's file name; the viewer uses both, and asks GetToggle which entry is on.
 */
#include "Game/Main/WalkthroughLevel.h"

#include <utility>

#include "Game/Level/ActivePlayer.h"
#include "Game/Level/KestraLevelConfig.h"
#include "Game/Main/ExtrasPicture.h"
#include "Game/Profile/KestraPlayerProfile.h"
#include "Vantor/Common/Localization/LocalizationManager.h"
#include "engine/Paths.h"
#include "engine/SceneObject.h"
#include "engine/content/Registration.h"
#include "engine/ui/Text.h"

namespace Main {

using Vantor::Common::Localization::LocalizationManager;

namespace {
// The level number of a configuration: its leading digits ("3" of "3b"), 0 when it has none.
int WalkthroughLevelNumber(const std::string& text) {
  int number = 0;
  for (char c : text) {
    // The limit is tested before each further digit, so number ends at 1000009 at most and cannot
    // overflow.
    if (c < '0' || c > '9' || number > 100000) break;
    number = number * 10 + (c - '0');
  }
  return number;
}
}  // namespace

void WalkthroughLevel::Describe(engine::TypeDescription<WalkthroughLevel>& d) {
  d.Field("levelConfig", &WalkthroughLevel::_levelConfig);
  d.Optional("activateAfterLevel", &WalkthroughLevel::_activateAfterLevel);
}

std::string WalkthroughLevel::Description() const {
  if (!_levelConfig) return std::string();
  const std::string number = std::to_string(WalkthroughLevelNumber(_levelConfig->LevelNum()));
  // A bonus level "2" gives "Walkthrough_bonus_2", a regular "3b" gives "Walkthrough_3".
  return (_levelConfig->IsBonus() ? "Walkthrough_bonus_" : "Walkthrough_") + number;
}

std::unique_ptr<engine::Sprite> WalkthroughLevel::Screenshot() const {
  const std::string description = Description();
  if (description.empty()) return nullptr;
  return ExtrasPicture::Load(engine::Paths::StreamingAssets() / "Guides" / (description + ".png"), {0.5f, 0.5f});
}

engine::ui::Toggle* WalkthroughLevel::GetToggle() {
  // Kept after the first find; while it is empty the search is repeated.
  if (!_toggle.Get()) _toggle = GetSceneObject().GetComponent<engine::ui::Toggle>();
  return _toggle.Get();
}

void WalkthroughLevel::OnCreated() {
  if (!_levelConfig) return;
  if (auto* label = GetSceneObject().GetComponentInChildren<engine::ui::Text>(true)) {
    label->SetText(LocalizationManager::GetString(_levelConfig->LevelPrefixKey()) + " " +
                   std::to_string(WalkthroughLevelNumber(_levelConfig->LevelNum())));
  }
  if (_activateAfterLevel.empty()) return;
  Profile::KestraPlayerProfile* player = ::Level::ActivePlayer();
  // Stays false without a player or a result for the named level. The loop does not stop at a
  // match, so with duplicates the last one decides.
  bool open = false;
  if (player) {
    for (const Profile::LevelResult& result : std::as_const(*player).GetLevelResults()) {
      if (result.LevelName() == _activateAfterLevel) open = result.Complete();
    }
  }
  if (engine::ui::Toggle* toggle = GetToggle()) toggle->SetInteractable(open);
}

}  // namespace Main

ENGINE_REGISTER_COMPONENT(Main::WalkthroughLevel, "WalkthroughLevel")
