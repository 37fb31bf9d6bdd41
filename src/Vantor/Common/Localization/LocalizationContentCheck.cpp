/*
 * Checks the shipped languages in two stages. Begin reads the strings file of each language
 * folder, reports what is wrong with the folders and files, and keeps the tables that could be
 * read. Built then walks the objects of each built scene or template and looks up their keys in
 * the kept tables, so Begin has to run first.
 */
#include "Vantor/Common/Localization/LocalizationContentCheck.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "Vantor/Common/Localization/LocalizationKey.h"
#include "Vantor/Common/Localization/LocalizationManager.h"
#include "engine/Files.h"
#include "engine/SceneObject.h"
#include "engine/SystemLanguage.h"
#include "engine/TypeName.h"
#include "engine/content/ContentDatabase.h"
#include "engine/content/ContentErrors.h"
#include "engine/content/TypeInfo.h"
#include "engine/content/TypeRegistry.h"

namespace Vantor::Common::Localization {
namespace {

bool IsLanguageFolder(const std::string& name) {
  if (name == LocalizationManager::DefaultFolder) return true;
  std::optional<engine::SystemLanguage> language = engine::SystemLanguageFromName(name);
  // A name that parses to Unknown is refused too, as Unknown stands for no language folder.
  return language && *language != engine::SystemLanguage::Unknown;
}

// "Canvas/Menu/Title"
std::string PathOf(const engine::SceneObject& object) {
  // The path grows from the object upwards: "Title", then "Menu/Title", then "Canvas/Menu/Title".
  std::string path = object.Name();
  for (const engine::Transform* parent = object.GetTransform().Parent(); parent; parent = parent->Parent()) {
    path = parent->GetSceneObject().Name() + "/" + path;
  }
  return path;
}

std::string TypeNameOf(const engine::Component& component) {
  // An unregistered component class falls back to its C++ name, so the error can still name it.
  if (const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find(typeid(component))) return type->Name();
  return engine::DemangledTypeName(typeid(component));
}

}  // namespace

void LocalizationContentCheck::Begin(const engine::ContentDatabase& database, engine::ContentErrors& errors) {
  const std::filesystem::path root = database.Directory() / std::string(LocalizationManager::LocalizationPath);
  std::error_code error;
  // With no localization folder no language is kept, and Built then has nothing to check.
  if (!std::filesystem::is_directory(root, error)) return;
  std::vector<std::filesystem::path> folders;
  for (const auto& entry : std::filesystem::directory_iterator(root, error)) {
    std::error_code kind;
    if (entry.is_directory(kind)) folders.push_back(entry.path());
  }
  // Directory order is unspecified; sorting gives the errors the same order on every run.
  std::sort(folders.begin(), folders.end());
  for (const std::filesystem::path& folder : folders) {
    const std::string name = folder.filename().string();
    const std::string folderName = database.FileName(folder.lexically_relative(database.Directory()));
    if (!IsLanguageFolder(name)) {
      errors.Add(folderName, "", "not a language folder: the game reads only folders named after a language "
                                 "(\"English\", \"German\", ...) and \"Default\"");
      continue;
    }
    ShippedLanguage language;
    language.file = folderName + "/" + std::string(LocalizationManager::StringsFile);
    std::optional<std::string> text = engine::Files::ReadAll(folder / std::string(LocalizationManager::StringsFile));
    if (!text) {
      errors.Add(language.file, "", "missing or unreadable");
      // The language is not kept, so a missing file gives this one error and not another for each
      // key in use.
      continue;
    }
    language.strings = LocaleFile::Parse(*text);
    for (const LocaleFile::Duplicate& duplicate : language.strings.Duplicates()) {
      errors.Add(language.file, "",
                 "line " + std::to_string(duplicate.line) + ": duplicate key \"" + duplicate.key +
                     "\" (the first text is kept)");
    }
    // A file with repeated keys is kept all the same, as its first texts can still be checked.
    _languages.push_back(std::move(language));
  }
}

void LocalizationContentCheck::Built(const std::string& where, const std::vector<engine::SceneObject*>& roots,
                                     engine::ContentErrors& errors) {
  if (_languages.empty()) return;
  for (engine::SceneObject* root : roots) {
    for (engine::Component* component : root->GetComponentsInChildren<engine::Component>(true)) {
      for (const std::string& key : LocalizationKey::KeysOf(*component)) {
        for (const ShippedLanguage& language : _languages) {
          // Only the key's presence counts; a key with an empty text passes. A key absent from two
          // languages gives two errors, one naming each file.
          if (language.strings.Strings().contains(key)) continue;
          errors.Add(where, "", "object \"" + PathOf(component->GetSceneObject()) + "\": " + TypeNameOf(*component) +
                                    " key \"" + key + "\" is missing from " + language.file);
        }
      }
    }
  }
}

}  // namespace Vantor::Common::Localization

ENGINE_REGISTER_CONTENT_CHECK(Vantor::Common::Localization::LocalizationContentCheck)
