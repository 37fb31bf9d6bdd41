/*
 * Runs the game's start-up scenes in a test without a window. A test describes scenes as JSON text
 * in a StartupContent. StartupWorld writes that to a temporary folder, points the global content
 * and profile paths there, loads the database and joins world, loader and headless backend. After
 * that the test calls Build for a scene and steps frames by hand. The paths and the instance lock
 * are global, so only one StartupWorld should be alive at a time.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "Game/Profile/ProfileLocation.h"
#include "Game/Startup/ScreensizeManager.h"
#include "engine/Paths.h"
#include "engine/World.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/content/ContentDatabase.h"
#include "engine/content/ContentSceneLoader.h"
#include "support/SceneLookups.h"
#include "support/TempFolder.h"

namespace startuptest {

// A content folder written from JSON text, with the scenes listed in order, and any other files
// (a splash list, pictures); a world running on it headless, with the profiles in the same
// temporary folder. Scenes may load slowly: `slowProgress` holds one at that progress for its
// first ten frames.
struct StartupContent {
  std::map<std::string, std::string> scenes;  // name -> objects
  // Keeps the scenes in the order they were added, which the map, sorted by name, would lose.
  std::vector<std::string> order;
  std::string assets = "[]";
  std::string templates = "[]";
  std::map<std::string, std::string> files;  // path under the folder -> text

  // Returns itself so that calls can be chained. Adding a name twice replaces its text but lists
  // the scene twice.
  StartupContent& Scene(const std::string& name, const std::string& objects) {
    order.push_back(name);
    scenes[name] = objects;
    return *this;
  }
};

class SlowLoader : public engine::SceneLoader {
 public:
  explicit SlowLoader(engine::ContentSceneLoader& inner) : _inner(inner) {}
  bool HasScene(const std::string& name) const override { return _inner.HasScene(name); }
  bool BuildScene(engine::World& world, const std::string& name) override { return _inner.BuildScene(world, name); }
  float LoadProgress(const std::string& name, int framesLoading) const override {
    auto slow = slowProgress.find(name);
    // Frames 0 to 9 report the held value, and from 10 on the real loader answers. Scenes without
    // an entry are passed straight through.
    if (slow != slowProgress.end() && framesLoading < 10) return slow->second;
    return _inner.LoadProgress(name, framesLoading);
  }
  std::map<std::string, float> slowProgress;

 private:
  engine::ContentSceneLoader& _inner;
};

class StartupWorld {
 public:
  // `loader` refers to `database` and `slow` to `loader`, so the members must stay declared in
  // that order.
  explicit StartupWorld(const StartupContent& content) : loader(database), slow(loader) {
    const auto& dir = folder.Path();
    std::filesystem::create_directories(dir / "content" / "scenes");
    std::filesystem::create_directories(dir / "content" / "assets");
    std::filesystem::create_directories(dir / "content" / "templates");
    std::string list;
    for (const std::string& name : content.order) {
      if (!list.empty()) list += ", ";
      list += R"({"name": ")" + name + R"(", "file": "scenes/)" + name + R"(.json"})";
      // Each name in `order` needs its text in `scenes`, or at() throws. Names go into the JSON
      // unescaped.
      Write("scenes/" + name + ".json", "{\"objects\": " + content.scenes.at(name) + "}");
    }
    Write("project.json", "{\"scenes\": [" + list + "]}");
    Write("assets/records.json", "{\"assets\": " + content.assets + "}");
    Write("templates/templates.json", "{\"templates\": " + content.templates + "}");
    for (const auto& [path, text] : content.files) {
      // An ofstream does not create folders, so a path such as Splash/config.csv needs its own
      // made first.
      std::filesystem::create_directories((dir / "content" / path).parent_path());
      Write(path, text);
    }
    engine::Paths::SetStreamingAssets(dir / "content");
    Profile::ProfileLocation::SetDirectoryOverride(dir / "profiles");
    loaded = database.Load(dir / "content");
    // An ASSERT cannot be used in a constructor. A failed load is reported here, and Build then
    // returns false.
    EXPECT_TRUE(loaded) << database.Errors().Text();
    world.SetSceneLoader(&slow);
    world.SetBackend(&backend);
  }
  ~StartupWorld() {
    // Comes first, while the profile path still points into the temporary folder, so that anything
    // saved on the way out lands there.
    world.Shutdown();
    Startup::ScreensizeManager::ReleaseInstanceLock();
    Profile::ProfileLocation::SetDirectoryOverride({});
    engine::Paths::SetStreamingAssets({});
  }

  bool Build(const std::string& scene) { return loaded && world.LoadSceneNow(scene); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step();
  }
  // Frames until the predicate holds, at most `limit`; the number of frames run.
  template <class P>
  int FramesUntil(P predicate, int limit = 1200) {
    // The predicate is tested before each frame, so 0 means it held at once. Running into the
    // limit returns the limit without failing the test, so callers check the outcome themselves.
    int frames = 0;
    while (!predicate() && frames < limit) {
      world.Step();
      ++frames;
    }
    return frames;
  }
  engine::SceneObject* Object(const std::string& name) const { return testsupport::FindAny(world, name); }
  template <class T>
  T* ComponentOn(const std::string& name) const {
    return testsupport::ComponentOnAny<T>(world, name);
  }
  std::filesystem::path ContentDir() const { return folder.Path() / "content"; }
  std::filesystem::path ProfilesDir() const { return folder.Path() / "profiles"; }

  testsupport::TempFolder folder;
  engine::ContentDatabase database;
  engine::ContentSceneLoader loader;
  SlowLoader slow;
  engine::HeadlessBackend backend;
  engine::World world;
  bool loaded = false;

 private:
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // database reads it.
  void Write(const std::string& path, const std::string& text) { std::ofstream(folder.Path() / "content" / path) << text; }
};

}  // namespace startuptest
