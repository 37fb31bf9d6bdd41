#include "engine/RunReport.h"

#include <map>

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/render/FrameFigures.h"

namespace engine {
namespace {
std::map<std::string, RunReport::Section>& Sections() {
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
  // What the frames cost, once any was drawn (in a window, or headless in software).
  if (FrameFigures::Current().AnyDrawn()) report["frameTimes"] = FrameFigures::Current().Summary();
  for (const auto& [name, section] : Sections()) {
    try {
      section(world, report);
    } catch (const std::exception& e) {
      Log::Error("report section \"" + name + "\" failed: " + e.what());
    }
  }
  return report;
}

}  // namespace engine
