/*
 * Finds a scene's file through the project, parses it and lets SceneBuilder fill the world.
 * BuildScene wraps Build, keeping and logging the errors of the latest attempt.
 */
#include "engine/content/ContentSceneLoader.h"

#include "engine/Log.h"
#include "engine/content/ContentDatabase.h"
#include "engine/content/JsonFile.h"
#include "engine/content/SceneBuilder.h"

namespace engine {

bool ContentSceneLoader::HasScene(const std::string& name) const {
  return _database.GetProject().FindScene(name) != nullptr;
}

bool ContentSceneLoader::BuildScene(World& world, const std::string& name) {
  _lastErrors = ContentErrors();
  if (Build(world, _database, name, _lastErrors)) return true;
  Log::Error("The scene \"" + name + "\" has errors:");
  for (const auto& error : _lastErrors.List()) Log::Error(error);
  return false;
}

bool ContentSceneLoader::Build(World& world, const ContentDatabase& database, const std::string& name,
                               ContentErrors& errors) {
  const Project::SceneEntry* entry = database.GetProject().FindScene(name);
  const std::string project = database.FileName("project.json");
  if (!entry) {
    errors.Add(project, "", "no scene \"" + name + "\"");
    return false;
  }
  // `errors` may already hold entries from the caller, so success means that none were added, not
  // that the list is empty.
  const size_t before = errors.Count();
  const std::string file = database.FileName(entry->file);
  auto json = JsonFile::Read(database.Directory() / entry->file, file, errors);
  if (!json) return false;
  // Stays open until return, so DestroyAll removes a failed scene while the scope still holds. The
  // builder is declared later and therefore goes first.
  World::BuildScope scope(world);
  SceneBuilder builder(world, database, errors);
  builder.AddScene(*json, file);
  builder.Finish();
  if (errors.Count() == before) return true;
  builder.DestroyAll();
  return false;
}

}  // namespace engine
