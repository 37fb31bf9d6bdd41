#include "Game/Level/LevelTimeView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Level/HudWorld.h"
#include "Game/Level/LevelNumberText.h"
#include "engine/ui/Text.h"

namespace {

using hudtest::HudWorld;
using Level::LevelTimeView;
using Level::TimeType;

TEST(LevelTimeViewTest, WholeSecondsAsMinutesAndSeconds) {
  const std::vector<std::pair<int, std::string>> cases = {
      {0, "00:00"}, {9, "00:09"}, {10, "00:10"}, {65, "01:05"}, {599, "09:59"}, {600, "10:00"}, {3599, "59:59"}, {6000, "100:00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(LevelTimeView::Format(seconds), text) << seconds;
}

TEST(LevelTimeViewTest, EachTimeTypeReadsItsTimeCutToWholeSeconds) {
  HudWorld hud;
  auto* view = hud.ComponentOn<LevelTimeView>("ParTime");
  ASSERT_NE(view, nullptr);
  auto* label = hud.Object("ParTime")->FindChild("Time")->GetComponent<engine::ui::Text>();
  // The HUD's plate shows the three-star time of the level, under its label: 60 s.
  EXPECT_EQ(label->GetText(), "01:00");
  // Developer 20 s, three stars 60 s (four stars ten less), two stars 90 s.
  const std::vector<std::pair<TimeType, std::string>> cases = {
      {TimeType::DevTime, "00:20"}, {TimeType::ThreeStar, "01:00"}, {TimeType::FourStar, "00:50"},
      {TimeType::TwoStar, "01:30"}, {TimeType::OneStar, "02:05"}};
  for (const auto& [type, text] : cases) {
    view->timeType = type;
    view->WriteTime();
    EXPECT_EQ(label->GetText(), text) << static_cast<int>(type);
  }
  // The level's own time, written when asked: the level starts a second after start-up.
  hud.Seconds(3.5);
  view->timeType = TimeType::Current;
  view->WriteTime();
  EXPECT_EQ(label->GetText(), "00:02");
  EXPECT_EQ(view->IntTime(), 2);
}

TEST(LevelNumberTextTest, ThePrefixKeyAndTheLevelsNumber) {
  HudWorld hud;
  hud.Frames(1);
  engine::SceneObject* plate = hud.Object("LevelNumber");
  // Without a loaded language the key is the text.
  EXPECT_EQ(plate->FindChild("Prefix")->GetComponent<engine::ui::Text>()->GetText(), "hud_level_prefix");
  EXPECT_EQ(plate->FindChild("Number")->GetComponent<engine::ui::Text>()->GetText(), "7");
}

}  // namespace

namespace {

TEST(LevelTimeViewTest, ADeadlineBeforeTheStartReadsZero) {
  // The single-goal level has no three-star time: its hard-mode deadline lies ten seconds before the start.
  hudtest::HudWorld hud("", 1, {R"("levelConfig": "levels/Hud")", R"("levelConfig": "levels/OneGoal")"});
  auto* view = hud.ComponentOn<Level::LevelTimeView>("ParTime");
  view->timeType = Level::TimeType::FourStar;
  view->WriteTime();
  EXPECT_EQ(hud.Object("ParTime")->FindChild("Time")->GetComponent<engine::ui::Text>()->GetText(), "00:00");
  EXPECT_EQ(view->IntTime(), 0);
}

}  // namespace
