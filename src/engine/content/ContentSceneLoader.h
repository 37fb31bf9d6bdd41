#pragma once

#include <string>

#include "engine/World.h"
#include "engine/content/ContentErrors.h"

namespace engine {

class ContentDatabase;

// Builds the scenes listed in content/project.json: world.LoadSceneNow("Level 1") reads
// content/scenes/Level1.json and builds it whole before any hook runs. A scene with errors is not
// built at all: every error is logged and kept in LastErrors(), and loading reports failure.
class ContentSceneLoader : public SceneLoader {
 public:
  explicit ContentSceneLoader(const ContentDatabase& database) : _database(database) {}

  bool HasScene(const std::string& name) const override;
  bool BuildScene(World& world, const std::string& name) override;
  const ContentErrors& LastErrors() const { return _lastErrors; }

  // Builds a listed scene into the world's active scene inside an open build scope; the errors are
  // added to `errors`. On errors everything built is destroyed again. Used by validation too.
  static bool Build(World& world, const ContentDatabase& database, const std::string& name, ContentErrors& errors);

 private:
  const ContentDatabase& _database;
  ContentErrors _lastErrors;
};

}  // namespace engine
