#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/content/TypeDescription.h"
#include "engine/ui/Text.h"

namespace Level {

// The level's name on the HUD: the localized prefix ("Level") and the level's number, read from the
// configuration's number text by its leading digits (0 when it has none).
class LevelNumberText : public engine::Behaviour {
 public:
  // Authored fields: prefix, number.
  static void Describe(engine::TypeDescription<LevelNumberText>& d);

  void OnFirstFrame() override;

 private:
  engine::Ref<engine::ui::Text> _prefix;
  engine::Ref<engine::ui::Text> _number;
};

}  // namespace Level
