/*
 * Gives a test a world that loads its scenes from a content folder: the constructor fills the
 * database and connects the loader, then the test calls LoadSceneNow itself.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/World.h"
#include "engine/content/ContentDatabase.h"
#include "engine/content/ContentSceneLoader.h"
#include "support/SceneLookups.h"

namespace contenttest {

inline std::filesystem::path FixtureContent(const std::string& name) {
  return std::filesystem::path(KESTRA_FIXTURES_DIR) / "content" / name;
}

// A world with the content of tests/fixtures/content/<name> loaded and its scene loader set.
class LoadedContent {
 public:
  explicit LoadedContent(const std::filesystem::path& directory) : loader(database) {
    // Problems are not raised here; tests read them from database.Errors().
    database.Load(directory);
    world.SetSceneLoader(&loader);
  }
  ~LoadedContent() { world.Shutdown(); }

  engine::SceneObject* Object(const std::string& name) const { return testsupport::FindAny(world, name); }

  // The order matters: the loader is built from the database, and the world, destroyed first,
  // holds a pointer to the loader.
  engine::ContentDatabase database;
  engine::ContentSceneLoader loader;
  engine::World world;
};

}  // namespace contenttest
