/*
 * Loads a content folder in three passes and then answers lookups by id. LoadProject reads
 * project.json, and LoadRecords walks the files of a folder and hands each list entry to
 * CreateRecord, which makes the object and queues assets as pending. Load then fills the pending
 * assets, and checks them last. Problems go into _errors instead of stopping the load, so one run
 * can report many. _assets owns the objects, while _byId and the pending list hold plain pointers
 * to them.
 */
#include "engine/content/ContentDatabase.h"

#include <algorithm>
#include <system_error>

#include "engine/content/FieldValue.h"
#include "engine/content/JsonFile.h"
#include "engine/content/ReadContext.h"
#include "engine/content/TypeRegistry.h"

namespace engine {
namespace {
// In order of construction, so the last entry is the newest. The static inside the function exists
// from the first call on, even when a database is constructed during static initialization.
std::vector<ContentDatabase*>& LiveDatabases() {
  static std::vector<ContentDatabase*> live;
  return live;
}

// The .json files below a folder, sorted by path; none when the folder is missing.
std::vector<std::filesystem::path> JsonFilesBelow(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) return files;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    if (it->is_regular_file(error) && it->path().extension() == ".json") files.push_back(it->path());
  }
  // Directory iteration has no set order. Sorting fixes the load order, and with it which of two
  // equal ids counts as the first.
  std::sort(files.begin(), files.end(),
            [](const auto& a, const auto& b) { return a.generic_string() < b.generic_string(); });
  return files;
}

// The type test must come first: get<std::string>() throws on any other JSON type.
bool IsNonEmptyString(const nlohmann::json& json) { return json.is_string() && !json.get<std::string>().empty(); }
}  // namespace

// An asset that was created but not yet filled. `entry` is a copy because the parsed file is gone
// once LoadRecords moves on. `asset` stays valid while _assets grows, since only the unique_ptrs
// move.
struct ContentDatabase::PendingAsset {
  Asset* asset;
  const TypeInfo* type;
  nlohmann::json entry;
  std::string file;
  std::string pointer;
};

ContentDatabase::ContentDatabase() { LiveDatabases().push_back(this); }

// Erases by value, as databases may die in any order: with A then B alive, destroying A leaves B
// current, and destroying B makes A current again.
ContentDatabase::~ContentDatabase() { std::erase(LiveDatabases(), this); }

ContentDatabase* ContentDatabase::Current() { return LiveDatabases().empty() ? nullptr : LiveDatabases().back(); }

std::string ContentDatabase::DefinedAt(const std::string& id) const {
  auto it = _definedAt.find(id);
  return it == _definedAt.end() ? std::string() : it->second;
}

std::string ContentDatabase::FileName(const std::filesystem::path& relative) const {
  return (_directory / relative).generic_string();
}

Asset* ContentDatabase::FindAsset(const std::string& id) const {
  auto it = _byId.find(id);
  return it == _byId.end() ? nullptr : it->second;
}

// Goes through _assets rather than _byId, so templates with a missing or duplicate id are
// included.
std::vector<const Template*> ContentDatabase::Templates() const {
  std::vector<const Template*> templates;
  for (const auto& asset : _assets) {
    if (auto* t = dynamic_cast<const Template*>(asset.get())) templates.push_back(t);
  }
  return templates;
}

bool ContentDatabase::Load(const std::filesystem::path& directory) {
  _directory = directory;
  _errors = ContentErrors();
  _project = Project();
  // The maps go before _assets because _byId points to the objects that _assets destroys.
  _byId.clear();
  _definedAt.clear();
  _assets.clear();
  LoadProject();
  std::vector<PendingAsset> pending;
  LoadRecords("assets", "assets", pending);
  LoadRecords("templates", "templates", pending);
  // Second pass: every record exists now, so references resolve whatever their order.
  for (const PendingAsset& p : pending) {
    // The field values point into p.entry, so `pending` must not change during this loop.
    // Templates are not in it: they keep their JSON as it is.
    const ReadContext where(_errors, p.file, p.pointer, this, nullptr);
    p.type->ReadAsset(*p.asset, FieldValue::Members(p.entry, where, {"id", "type", "name"}), where);
  }
  // Third pass: checks that look into other records, now all filled.
  for (const PendingAsset& p : pending) {
    const ReadContext where(_errors, p.file, p.pointer, this, nullptr);
    p.type->CheckAsset(*p.asset, where);
  }
  return _errors.Empty();
}

void ContentDatabase::LoadProject() {
  const std::string file = FileName("project.json");
  auto json = JsonFile::Read(_directory / "project.json", file, _errors);
  if (!json) return;
  _project.Read(*json, file, _errors);
  // The shape is tested again here because the loop below indexes straight into the array; entries
  // without a usable "file" are passed over.
  if (!json->is_object() || !json->contains("scenes") || !(*json)["scenes"].is_array()) return;
  const nlohmann::json& scenes = (*json)["scenes"];
  for (size_t i = 0; i < scenes.size(); ++i) {
    if (!scenes[i].is_object() || !scenes[i].contains("file") || !IsNonEmptyString(scenes[i]["file"])) continue;
    const std::string sceneFile = scenes[i]["file"].get<std::string>();
    std::error_code error;
    if (!std::filesystem::is_regular_file(_directory / sceneFile, error)) {
      _errors.Add(file, "/scenes/" + std::to_string(i) + "/file", "no file \"" + FileName(sceneFile) + "\"");
    }
  }
}

void ContentDatabase::LoadRecords(const std::string& folder, const char* listKey, std::vector<PendingAsset>& pending) {
  const bool templates = folder == "templates";
  // A file with a wrong outer shape is reported and skipped, and the remaining files still load.
  for (const auto& path : JsonFilesBelow(_directory / folder)) {
    const std::string file = FileName(path.lexically_relative(_directory));
    auto json = JsonFile::Read(path, file, _errors);
    if (!json) continue;
    const ReadContext root(_errors, file, "", this, nullptr);
    if (!json->is_object()) {
      root.WrongType("an object", *json);
      continue;
    }
    // Unknown keys are errors but do not stop the file; its list is still read.
    for (auto it = json->begin(); it != json->end(); ++it) {
      if (it.key() != listKey) root.At(it.key()).Error("unknown field \"" + it.key() + "\"");
    }
    if (!json->contains(listKey)) {
      root.Error(std::string("missing field \"") + listKey + "\"");
      continue;
    }
    const nlohmann::json& list = (*json)[listKey];
    if (!list.is_array()) {
      root.At(listKey).WrongType("an array", list);
      continue;
    }
    for (size_t i = 0; i < list.size(); ++i) {
      CreateRecord(list[i], file, root.At(listKey).At(i).Pointer(), templates, pending);
    }
  }
}

// Makes one asset or template. A bad id is reported but the record is still made, so its other
// mistakes show up too; it just cannot be found by id. A template without an "object", or an asset
// without a type that can be created, is dropped.
void ContentDatabase::CreateRecord(const nlohmann::json& entry, const std::string& file, const std::string& pointer,
                                   bool isTemplate, std::vector<PendingAsset>& pending) {
  const ReadContext where(_errors, file, pointer, this, nullptr);
  if (!entry.is_object()) {
    where.WrongType("an object", entry);
    return;
  }
  std::string id;
  if (!entry.contains("id")) {
    where.Error("missing field \"id\"");
  } else if (!IsNonEmptyString(entry["id"])) {
    where.At("id").WrongType("a non-empty string", entry["id"]);
  } else {
    id = entry["id"].get<std::string>();
  }
  // The part after the last slash: "resources/Wood" has it at index 9, so the name is substr(10),
  // "Wood". An id without a slash is used whole, and an empty id gives an empty name.
  std::string name = id.substr(id.find_last_of('/') == std::string::npos ? 0 : id.find_last_of('/') + 1);

  if (isTemplate) {
    for (auto it = entry.begin(); it != entry.end(); ++it) {
      if (it.key() != "id" && it.key() != "object") where.At(it.key()).Error("unknown field \"" + it.key() + "\"");
    }
    if (!entry.contains("object")) {
      where.Error("missing field \"object\"");
      return;
    }
    if (!entry["object"].is_object()) {
      where.At("object").WrongType("an object", entry["object"]);
      return;
    }
    auto made = std::make_unique<Template>();
    made->_id = id;
    made->_name = name;
    made->_root = entry["object"];
    made->_file = file;
    // Points at the object inside the record, for example "/templates/0/object", so errors found
    // when the template is built name the place in its own file.
    made->_pointer = pointer + "/object";
    made->_database = this;
    if (!id.empty()) AddId(*made, file, pointer);
    _assets.push_back(std::move(made));
    return;
  }

  // A "name" of the wrong type is reported, and the name taken from the id stays.
  if (entry.contains("name")) {
    if (entry["name"].is_string()) {
      name = entry["name"].get<std::string>();
    } else {
      where.At("name").WrongType("a string", entry["name"]);
    }
  }
  if (!entry.contains("type")) {
    where.Error("missing field \"type\"");
    return;
  }
  if (!entry["type"].is_string()) {
    where.At("type").WrongType("a type name", entry["type"]);
    return;
  }
  const std::string typeName = entry["type"].get<std::string>();
  const TypeInfo* type = TypeRegistry::Instance().FindAsset(typeName);
  if (!type) {
    where.At("type").Error("unknown asset type \"" + typeName + "\"");
    return;
  }
  auto made = type->CreateAsset();
  if (!made) {
    where.At("type").Error("the asset type \"" + typeName + "\" cannot be written as a record");
    return;
  }
  made->_id = id;
  made->_name = name;
  if (!id.empty()) AddId(*made, file, pointer);
  // made.get() has to be taken before the move below empties `made`.
  pending.push_back({made.get(), type, entry, file, pointer});
  _assets.push_back(std::move(made));
}

// The first definition wins, because emplace leaves an existing entry alone. A duplicate stays in
// _assets and is still filled and checked, but lookups return the first. Both maps gain an id
// together, so the at() below finds its key.
bool ContentDatabase::AddId(Asset& asset, const std::string& file, const std::string& pointer) {
  auto [it, added] = _byId.emplace(asset.Id(), &asset);
  if (added) {
    _definedAt.emplace(asset.Id(), file + "#" + pointer);
    return true;
  }
  _errors.Add(file, pointer,
              "duplicate id \"" + asset.Id() + "\" (first defined at " + _definedAt.at(asset.Id()) + ")");
  return false;
}

}  // namespace engine
