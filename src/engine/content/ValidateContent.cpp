#include "engine/content/ValidateContent.h"

#include <unordered_set>

#include "engine/World.h"
#include "engine/content/ContentCheck.h"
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
  std::vector<std::unique_ptr<ContentCheck>> checks = ContentCheck::MakeAll();
  for (const auto& check : checks) check->Begin(database, errors);
  {
    World world;
    for (const Template* source : database.Templates()) {
      // Built inside a scope and destroyed before it closes, so no hook runs.
      World::BuildScope scope(world);
      SceneBuilder builder(world, database, errors);
      builder.AddTemplate(*source, nullptr);
      builder.Finish();
      const std::string where = database.DefinedAt(source->Id());
      for (const auto& check : checks) check->Built(where, builder.Roots(), errors);
      builder.DestroyAll();
    }
    for (const auto& scene : database.GetProject().Scenes()) {
      World::BuildScope scope(world);
      if (ContentSceneLoader::Build(world, database, scene.name, errors)) {
        // The scenes checked before are still listed until the world processes their destruction.
        std::vector<SceneObject*> roots;
        for (SceneObject* root : world.ActiveScene().Roots()) {
          if (!root->DestroyRequested()) roots.push_back(root);
        }
        const std::string where = database.FileName(scene.file);
        for (const auto& check : checks) check->Built(where, roots, errors);
        for (SceneObject* root : roots) world.Destroy(root);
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
