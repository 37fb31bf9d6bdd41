/*
 * Fills one briefing line from a level condition and switches its scene object on or off. Show
 * takes the picture from the condition when it is a LevelGoal and the text from TextFor, then
 * activates the object.
 */
#include "Game/Level/BriefingGoal.h"

#include "Game/Level/LevelGoal.h"
#include "Vantor/Common/Localization/LocalizationManager.h"
#include "Vantor/Game/Level/LevelCondition.h"
#include "engine/SceneObject.h"
#include "engine/content/Registration.h"

namespace Level {

void BriefingGoal::Describe(engine::TypeDescription<BriefingGoal>& d) {
  d.Optional("image", &BriefingGoal::_image);
  d.Optional("text", &BriefingGoal::_text);
}

std::string BriefingGoal::TextFor(const ::Vantor::Game::Level::LevelCondition& condition) {
  // A condition that is not a LevelGoal has no description to translate, so its text is at most
  // the count.
  const auto* goal = dynamic_cast<const LevelGoal*>(&condition);
  std::string description =
      goal ? ::Vantor::Common::Localization::LocalizationManager::GetString(goal->GoalDescription()) : std::string();
  // With 0 of 3 done the text gains " (0 / 3)"; a condition that needs 1 gets no count.
  if (condition.NeededCount() > 1) {
    static const std::string kNoBreakSpace = "\u00A0";
    description += " (" + std::to_string(condition.CurrentCount()) + kNoBreakSpace + "/" + kNoBreakSpace +
                   std::to_string(condition.NeededCount()) + ")";
  }
  return description;
}

void BriefingGoal::Show(const ::Vantor::Game::Level::LevelCondition& condition) {
  const auto* goal = dynamic_cast<const LevelGoal*>(&condition);
  if (engine::ui::Image* image = _image.Get(); image && goal && goal->Sprite()) image->SetSprite(goal->Sprite());
  if (engine::ui::Text* text = _text.Get()) text->SetText(TextFor(condition));
  GetSceneObject().SetActive(true);
}

void BriefingGoal::Hide() { GetSceneObject().SetActive(false); }

}  // namespace Level

ENGINE_REGISTER_COMPONENT(Level::BriefingGoal, "BriefingGoal")
