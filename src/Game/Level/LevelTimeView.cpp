/*
 * Writes one time of a level as minutes and seconds into a label whenever the component is
 * enabled. The time type selects either the running level's clock or one of the configuration's
 * star times. The configuration is the assigned one or, failing that, that of the level in the
 * scene.
 */
#include "Game/Level/LevelTimeView.h"

#include "Game/Level/KestraLevel.h"
#include "Game/Level/KestraLevelConfig.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/content/Registration.h"

namespace Level {

void LevelTimeView::Describe(engine::TypeDescription<LevelTimeView>& d) {
  d.Optional("timeType", &LevelTimeView::timeType);
  d.Optional("levelConfig", &LevelTimeView::levelConfig);
  d.Optional("textLabel", &LevelTimeView::textLabel);
}

void LevelTimeView::OnEnabled() { WriteTime(); }

const KestraLevelConfig* LevelTimeView::Config() const {
  // An assigned configuration wins, so star times can be shown for a level that is not the one
  // running.
  if (levelConfig) return levelConfig;
  const KestraLevel* level = GetSceneObject().GetWorld().FindObjectOfType<KestraLevel>();
  return level ? level->GameConfig() : nullptr;
}

// Both parts are padded to two digits: 75 gives "01:15", 605 gives "10:05" and 6000 gives
// "100:00". Below 600 seconds the minutes have one digit, hence that test. Expects zero or more,
// which WriteTime ensures.
std::string LevelTimeView::Format(int seconds) {
  const int minutes = seconds / 60;
  const int rest = seconds % 60;
  return (seconds < 600 ? "0" : "") + std::to_string(minutes) + ":" + (rest <= 9 ? "0" : "") + std::to_string(rest);
}

void LevelTimeView::WriteTime() {
  engine::ui::Text* label = textLabel.Get();
  const KestraLevelConfig* config = Config();
  // A configuration is needed even for the current time, which does not read it.
  if (!label || !config) {
    engine::Log::Warning("Smth is null in LevelTimeView");
    return;
  }
  float time = 0.0f;
  switch (timeType) {
    case TimeType::Current: {
      // The clock comes from the scene's level even when another configuration is assigned, and
      // reads 0 without a level.
      const KestraLevel* level = GetSceneObject().GetWorld().FindObjectOfType<KestraLevel>();
      time = level ? level->CurrentLevelTime() : 0.0f;
      break;
    }
    case TimeType::OneStar:
      time = config->OneStarTime();
      break;
    case TimeType::TwoStar:
      time = config->TwoStarsTime();
      break;
    case TimeType::ThreeStar:
      time = config->ThreeStarsTime();
      break;
    case TimeType::FourStar:
      time = config->FourStarsTime();
      break;
    case TimeType::DevTime:
      time = config->DeveloperTime();
      break;
  }
  // A deadline that has passed before the start (the hard mode's on short levels) reads 00:00.
  intTime = time > 0.0f ? static_cast<int>(time) : 0;
  // The fraction has been cut, not rounded: 89.9 seconds shows as 01:29.
  label->SetText(Format(intTime));
}

}  // namespace Level

// These strings are the spellings authored data uses for timeType, so changing one breaks content
// that names it.
ENGINE_REGISTER_ENUM(Level::TimeType, "TimeType",
                     {{"Current", Level::TimeType::Current},
                      {"OneStar", Level::TimeType::OneStar},
                      {"TwoStar", Level::TimeType::TwoStar},
                      {"ThreeStar", Level::TimeType::ThreeStar},
                      {"FourStar", Level::TimeType::FourStar},
                      {"DevTime", Level::TimeType::DevTime}})
ENGINE_REGISTER_COMPONENT(Level::LevelTimeView, "LevelTimeView")
