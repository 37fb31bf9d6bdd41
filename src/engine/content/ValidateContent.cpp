#include "engine/content/ValidateContent.h"

#include <unordered_set>

#include "engine/World.h"
#include "engine/content/ContentDatabase.h"
#include "engine/content/ContentSceneLoader.h"
#include "engine/content/SceneBuilder.h"
#include "engine/content/TypeRegistry.h"

namespace engine {

std::vector<std::string> ValidateContent(const std::filesystem::path& directory) {
  ContentErrors errors;
  for (const auto& problem : TypeRegistry::Instance().Problems()) errors.Add("type registry", "", problem);
  ContentDatabase database;
  database.Load(directory);
  errors.Append(database.Errors());
  {
    World world;
    for (const Template* source : database.Templates()) {
      // Built inside a scope and destroyed before it closes, so no hook runs.
      World::BuildScope scope(world);
      SceneBuilder builder(world, database, errors);
      builder.AddTemplate(*source, nullptr);
      builder.Finish();
      builder.DestroyAll();
    }
    for (const auto& scene : database.GetProject().Scenes()) {
      World::BuildScope scope(world);
      if (ContentSceneLoader::Build(world, database, scene.name, errors)) {
        for (SceneObject* root : std::vector<SceneObject*>(world.ActiveScene().Roots())) world.Destroy(root);
      }
    }
  }
  // A template's error shows in every copy of it; say it once.
  std::vector<std::string> unique;
  std::unordered_set<std::string> seen;
  for (const auto& error : errors.List()) {
    if (seen.insert(error).second) unique.push_back(error);
  }
  return unique;
}

}  // namespace engine
