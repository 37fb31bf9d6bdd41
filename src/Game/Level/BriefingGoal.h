#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/content/TypeDescription.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Vantor::Game::Level {
class LevelCondition;
}

namespace Level {

// One goal line of the briefing: the goal's picture and its text, with the count when the goal needs
// more than one of something ("Harvest grain (0 / 3)").
class BriefingGoal : public engine::Behaviour {
 public:
  // Authored fields: image, text.
  static void Describe(engine::TypeDescription<BriefingGoal>& d);

  void Show(const ::Vantor::Game::Level::LevelCondition& condition);
  void Hide();
  // The text of a goal line for a condition: the numbers are set apart by no-break spaces so that the
  // count never wraps.
  static std::string TextFor(const ::Vantor::Game::Level::LevelCondition& condition);

 private:
  engine::Ref<engine::ui::Image> _image;
  engine::Ref<engine::ui::Text> _text;
};

}  // namespace Level
