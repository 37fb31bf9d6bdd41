/*
 * Adds a section with the running level's state to the engine's run report. Write is registered
 * during static initialisation and reads everything from the existing level when it is called;
 * without a level it leaves the JSON untouched.
 */
#include "Vantor/Game/Level/LevelReport.h"

#include "Vantor/Game/Level/Level.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "Vantor/Game/Resources/Resource.h"
#include "engine/RunReport.h"
#include "engine/SceneObject.h"

namespace Vantor::Game::Level {

void LevelReport::Write(engine::World&, nlohmann::json& report) {
  Level* level = Level::ExistingInstance();
  if (!level) return;
  report["levelTime"] = level->CurrentLevelTime();
  report["started"] = level->Started();
  report["paused"] = level->Paused();
  report["complete"] = level->Complete();
  // Created explicitly as an array so that a level without resources reports [] and not null; the
  // same holds for the objects below. A record without a resource is still listed, under an empty
  // name.
  nlohmann::json resources = nlohmann::json::array();
  for (const auto* record : level->OnLevelResources()) {
    resources.push_back({{"name", record->Resource() ? record->Resource()->Name() : std::string()},
                         {"count", record->Count()},
                         {"limit", record->ResourceLimit()}});
  }
  report["resources"] = resources;
  nlohmann::json objects = nlohmann::json::array();
  for (const auto* object : level->LevelObjects()) {
    objects.push_back({{"id", object->GetSceneObject().InstanceId()},
                       {"name", object->GetSceneObject().Name()},
                       {"state", object->CurrentStateName()},
                       {"tags", object->TagCollection().Tags()}});
  }
  report["objects"] = objects;
}

namespace {
// The constant exists only for its initialiser, which performs the registration; its value is
// never read.
[[maybe_unused]] const bool kReportSectionAdded = [] {
  engine::RunReport::AddSection("level", &LevelReport::Write);
  return true;
}();
}  // namespace

}  // namespace Vantor::Game::Level
