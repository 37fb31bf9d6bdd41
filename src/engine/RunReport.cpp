/*
 * Assembles a JSON summary of a world and lets other code extend it. Build writes the engine's own
 * keys first, then passes the same report to the registered sections in name order, so a section
 * can read or replace what is already there. Sections sit in one process-wide map and stay
 * registered from build to build.
 */
#include "engine/RunReport.h"

#include <map>

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/render/FrameFigures.h"

namespace engine {
namespace {
std::map<std::string, RunReport::Section>& Sections() {
  // Built on the first call, so a section can be registered even while other statics are still
  // being initialised.
  static std::map<std::string, RunReport::Section> sections;
  return sections;
}

std::string PathOf(const SceneObject& object) {
  std::string path = object.Name();
  for (const Transform* t = object.GetTransform().Parent(); t; t = t->Parent()) {
    path = t->GetSceneObject().Name() + "/" + path;
  }
  return path;
}
}  // namespace

nlohmann::json RunReport::DeterministicPart(nlohmann::json report) {
  if (!report.is_object() || !report.contains("frameTimes") || !report["frameTimes"].is_object()) return report;
  nlohmann::json& figures = report["frameTimes"];
  for (auto it = figures.begin(); it != figures.end();) {
    const std::string& key = it.key();
    // "cpuMs" has five characters, so the last two are compared from index 3. The size test comes
    // first because a one-letter key would make the unsigned subtraction wrap round.
    const bool timed = key == "fps" || (key.size() >= 2 && key.compare(key.size() - 2, 2, "Ms") == 0);
    it = timed ? figures.erase(it) : std::next(it);
  }
  return report;
}

void RunReport::AddSection(const std::string& name, Section section) { Sections()[name] = std::move(section); }

nlohmann::json RunReport::Build(World& world) {
  nlohmann::json report;
  report["scene"] = world.ActiveScene().Name();
  report["frames"] = world.GetTime().frameCount;
  report["gameTime"] = world.GetTime().gameTime;
  nlohmann::json objects = nlohmann::json::array();
  for (const auto& object : world.Objects()) {
    if (object->DestroyRequested()) continue;
    nlohmann::json components = nlohmann::json::array();
    for (const auto& c : object->Components()) components.push_back(c->TypeName());
    objects.push_back({{"id", object->InstanceId()},
                       {"name", object->Name()},
                       {"path", PathOf(*object)},
                       {"tag", object->Tag()},
                       {"active", object->ActiveInHierarchy()},
                       {"components", components}});
  }
  report["sceneObjects"] = objects;
  // What the frames cost and held: the figures of the diagnostics overlay, so that runs can be
  // compared. Headless without drawing, the drawing figures are zero; the times are wall-clock
  // times, never the same twice (scripts/determinism.sh leaves them out of its comparison).
  if (FrameFigures::Current().Count() > 0) report["frameTimes"] = FrameFigures::Current().Summary();
  for (const auto& [name, section] : Sections()) {
    try {
      // Keys a section set before it threw stay in the report, and the sections after it still
      // run.
      section(world, report);
    } catch (const std::exception& e) {
      Log::Error("report section \"" + name + "\" failed: " + e.what());
    }
  }
  return report;
}

}  // namespace engine
