/*
 * Adds the star count to the run report. An unscored level writes null rather than 0, so a reader
 * can tell it from a level scored with no stars.
 */
#include "Game/Level/GameLevelReport.h"

#include "Game/Level/KestraLevel.h"
#include "engine/RunReport.h"

namespace Level {

void GameLevelReport::Write(engine::World&, nlohmann::json& report) {
  const KestraLevel* level = KestraLevel::ExistingInstance();
  if (!level) return;
  const std::optional<int> stars = level->StarsCount();
  report["stars"] = stars ? nlohmann::json(*stars) : nlohmann::json(nullptr);
}

namespace {
// The initializer does the work: it registers Write during static initialization, and the bool
// exists only to make it run.
[[maybe_unused]] const bool kReportSectionAdded = [] {
  engine::RunReport::AddSection("stars", &GameLevelReport::Write);
  return true;
}();
}  // namespace

}  // namespace Level
