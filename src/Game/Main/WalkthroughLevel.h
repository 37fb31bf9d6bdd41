#pragma once

#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/content/TypeDescription.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Toggle.h"

namespace Level {
class KestraLevelConfig;
}

namespace Main {

// An entry of the older walkthrough list: a toggle for one level, labelled "Level 3", whose text
// is the localized "Walkthrough_3" ("Walkthrough_bonus_1" for a bonus level) and whose picture is
// Guides/Walkthrough_3.png:
//
//   {"type": "WalkthroughLevel", "levelConfig": "levels/Level3", "activateAfterLevel": "Level 2"}
//
// With "activateAfterLevel" the entry can be chosen only once the player has completed that level.
class WalkthroughLevel : public engine::Behaviour {
 public:
  // Authored fields: levelConfig, activateAfterLevel.
  static void Describe(engine::TypeDescription<WalkthroughLevel>& d);

  // "Walkthrough_3" or "Walkthrough_bonus_1".
  std::string Description() const;
  // The picture file, read now; none when it is missing or cannot be read.
  std::unique_ptr<engine::Sprite> Screenshot() const;
  engine::ui::Toggle* GetToggle();

  void OnCreated() override;

 private:
  const ::Level::KestraLevelConfig* _levelConfig = nullptr;
  std::string _activateAfterLevel;
  engine::Ref<engine::ui::Toggle> _toggle;
};

}  // namespace Main
