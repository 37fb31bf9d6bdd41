/*
 * Turns the parsed project JSON into a scene list, sorting layers and tags, then answers lookups
 * on them. Read reports errors through ReadContext and carries on with the next field or entry
 * where it can, so one call can report several problems. It returns nothing and keeps the valid
 * scenes either way, so a caller has to look at the ContentErrors to learn whether the file was
 * good.
 */
#include "engine/content/Project.h"

#include <algorithm>
#include <set>

#include "engine/content/ContentErrors.h"
#include "engine/content/ReadContext.h"
#include "engine/content/ValueCodec.h"

namespace engine {
namespace {
// A list of distinct names.
void ReadNames(const nlohmann::json& json, std::vector<std::string>& out, const ReadContext& where) {
  ValueCodec<std::vector<std::string>>::Read(json, out, where);
  std::set<std::string> seen;
  for (size_t i = 0; i < out.size(); ++i) {
    // A repeated name is reported but stays in the list; with A, B, A the error lands on index 2.
    if (!seen.insert(out[i]).second) where.At(i).Error("\"" + out[i] + "\" is listed twice");
  }
}
}  // namespace

void Project::Read(const nlohmann::json& json, const std::string& file, ContentErrors& errors) {
  ReadContext root(errors, file, "", nullptr, nullptr);
  if (!json.is_object()) {
    root.WrongType("an object", json);
    return;
  }
  for (auto it = json.begin(); it != json.end(); ++it) {
    const ReadContext where = root.At(it.key());
    if (it.key() == "sortingLayers") {
      ReadNames(it.value(), _sortingLayers, where);
    } else if (it.key() == "tags") {
      ReadNames(it.value(), _tags, where);
    } else if (it.key() != "scenes") {
      where.Error("unknown field \"" + it.key() + "\"");
    }
  }
  if (!json.contains("scenes")) {
    root.Error("missing field \"scenes\"");
    return;
  }
  // A const json must not be indexed with a missing key, so the contains check above has to come
  // first.
  const nlohmann::json& scenes = json["scenes"];
  const ReadContext list = root.At("scenes");
  if (!scenes.is_array()) {
    list.WrongType("an array", scenes);
    return;
  }
  for (size_t i = 0; i < scenes.size(); ++i) {
    const ReadContext where = list.At(i);
    const nlohmann::json& entry = scenes[i];
    if (!entry.is_object()) {
      where.WrongType("an object", entry);
      continue;
    }
    SceneEntry scene;
    bool complete = true;
    for (const char* key : {"name", "file"}) {
      if (!entry.contains(key)) {
        where.Error(std::string("missing field \"") + key + "\"");
        complete = false;
      } else if (!entry[key].is_string() || entry[key].get<std::string>().empty()) {
        where.At(key).WrongType("a non-empty string", entry[key]);
        complete = false;
      }
    }
    for (auto it = entry.begin(); it != entry.end(); ++it) {
      if (it.key() != "name" && it.key() != "file") where.At(it.key()).Error("unknown field \"" + it.key() + "\"");
    }
    // Both keys are checked before the entry is dropped, so one lacking name and file gets two
    // errors. An unknown field alone does not drop it.
    if (!complete) continue;
    scene.name = entry["name"].get<std::string>();
    scene.file = entry["file"].get<std::string>();
    // Names must be unique but files need not be; the first entry with a name stays.
    if (FindScene(scene.name)) {
      where.At("name").Error("the scene \"" + scene.name + "\" is listed twice");
      continue;
    }
    _scenes.push_back(std::move(scene));
  }
}

std::vector<std::string> Project::SceneNames() const {
  std::vector<std::string> names;
  for (const auto& scene : _scenes) names.push_back(scene.name);
  return names;
}

// The result points into _scenes and stays valid until a later Read adds scenes.
const Project::SceneEntry* Project::FindScene(const std::string& name) const {
  for (const auto& scene : _scenes) {
    if (scene.name == name) return &scene;
  }
  return nullptr;
}

bool Project::IsTag(const std::string& tag) const {
  return tag == "Untagged" || std::find(_tags.begin(), _tags.end(), tag) != _tags.end();
}

}  // namespace engine
