/*
 * Sets the mask interaction of its sprite on the first frame, by looking for the running level's
 * number in an authored list. The level keeps that number as text, so it is parsed first; with no
 * level, no config or an unreadable number the sprite ignores masks.
 */
#include "Game/Level/Scripting/MaskSwitcher.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "Game/Level/KestraLevel.h"
#include "Game/Level/KestraLevelConfig.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/content/Registration.h"
#include "engine/render/SpriteRenderer.h"

namespace Level::Scripting {

void MaskSwitcher::Describe(engine::TypeDescription<MaskSwitcher>& d) { d.Field("nums", &MaskSwitcher::nums); }

void MaskSwitcher::OnFirstFrame() {
  auto* renderer = GetSceneObject().GetComponent<engine::SpriteRenderer>();
  if (!renderer) return;
  int number = 0;
  bool known = false;
  const KestraLevel* level = KestraLevel::ExistingInstance();
  if (const KestraLevelConfig* config = level ? level->GameConfig() : nullptr) {
    const std::string& text = config->LevelNum();
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up: "12" is known, while "12a" stops early and an empty text is
    // an error.
    known = error == std::errc() && end == text.data() + text.size();
    if (!known) engine::Log::Warning("MaskSwitcher on " + GetSceneObject().Name() + ": the level number \"" + text + "\" is not a number");
  }
  // Without the known test, "12a" would leave 12 in number and match a listed 12.
  const bool listed = known && std::find(nums.begin(), nums.end(), number) != nums.end();
  renderer->SetMaskInteraction(listed ? engine::SpriteMaskInteraction::VisibleOutsideMask : engine::SpriteMaskInteraction::None);
}

}  // namespace Level::Scripting

ENGINE_REGISTER_COMPONENT(Level::Scripting::MaskSwitcher, "MaskSwitcher")
