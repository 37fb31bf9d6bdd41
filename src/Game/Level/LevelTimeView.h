#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/content/TypeDescription.h"
#include "engine/ui/Text.h"

namespace Level {

class KestraLevelConfig;

// Which time a time text shows.
enum class TimeType { Current = 0, OneStar = 1, TwoStar = 2, ThreeStar = 3, FourStar = 4, DevTime = 5 };

// A time as minutes and seconds ("01:05"): the level's time so far or one of its star times, written
// when the view is enabled or asked to.
class LevelTimeView : public engine::Behaviour {
 public:
  // Authored fields: timeType, levelConfig (default: the running level's), textLabel.
  static void Describe(engine::TypeDescription<LevelTimeView>& d);

  void OnEnabled() override;
  void WriteTime();

  // Whole seconds as "mm:ss"; minutes grow past two digits after 99.
  static std::string Format(int seconds);
  int IntTime() const { return intTime; }

  TimeType timeType = TimeType::Current;

 private:
  const KestraLevelConfig* Config() const;

  const KestraLevelConfig* levelConfig = nullptr;
  engine::Ref<engine::ui::Text> textLabel;
  int intTime = 0;
};

}  // namespace Level
