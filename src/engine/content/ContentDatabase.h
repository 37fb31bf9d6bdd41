#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/content/ContentErrors.h"
#include "engine/content/Project.h"
#include "engine/content/Template.h"

namespace engine {

// The content folder as loaded: project.json, every asset record (content/assets/**/*.json) and
// every template (content/templates/**/*.json). Owns the assets; they live as long as it does.
// Scenes are read when they are built (ContentSceneLoader, ValidateContent).
//
// Asset records: {"assets": [{"id": "resources/Wood", "type": "Resource", "name": "Wood", ...fields}]}
// "name" is optional (the last part of the id). Records are created first and filled second, so
// references between them resolve in any order. Ids are unique among assets and templates.
class ContentDatabase {
 public:
  ContentDatabase();
  ~ContentDatabase();
  ContentDatabase(const ContentDatabase&) = delete;
  ContentDatabase& operator=(const ContentDatabase&) = delete;

  // The newest live database: the one Instantiate("template/id") looks in.
  static ContentDatabase* Current();

  // Loads the folder. Every error is kept; true when there were none. Loading again replaces
  // everything (pointers to the earlier assets die with them). Worlds whose objects refer to assets
  // must go before the database does.
  bool Load(const std::filesystem::path& directory);
  const std::filesystem::path& Directory() const { return _directory; }
  // How messages name a file of the content folder: "content/scenes/Level1.json".
  std::string FileName(const std::filesystem::path& relative) const;
  const ContentErrors& Errors() const { return _errors; }

  const Project& GetProject() const { return _project; }

  Asset* FindAsset(const std::string& id) const;
  template <class T>
  T* Find(const std::string& id) const {
    return dynamic_cast<T*>(FindAsset(id));
  }
  const Template* FindTemplate(const std::string& id) const { return Find<const Template>(id); }
  // Assets and templates in load order (files by path, entries in file order).
  const std::vector<std::unique_ptr<Asset>>& Assets() const { return _assets; }
  // Where an asset or template was defined, as errors name places ("content/templates/ui.json#/templates/0");
  // empty for an unknown id.
  std::string DefinedAt(const std::string& id) const;
  std::vector<const Template*> Templates() const;

 private:
  struct PendingAsset;
  void LoadProject();
  void LoadRecords(const std::string& folder, const char* listKey, std::vector<PendingAsset>& pending);
  void CreateRecord(const nlohmann::json& entry, const std::string& file, const std::string& pointer,
                    bool isTemplate, std::vector<PendingAsset>& pending);
  bool AddId(Asset& asset, const std::string& file, const std::string& pointer);

  std::filesystem::path _directory;
  ContentErrors _errors;
  Project _project;
  std::vector<std::unique_ptr<Asset>> _assets;
  std::unordered_map<std::string, Asset*> _byId;
  std::unordered_map<std::string, std::string> _definedAt;
};

}  // namespace engine
