#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/Level/Level.h"
#include "Vantor/Game/Level/LevelPlatform.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/content/ContentDatabase.h"
#include "engine/content/ContentSceneLoader.h"
#include "engine/content/ValidateContent.h"
#include "support/SceneLookups.h"
#include "support/ScriptedInput.h"
#include "support/TempFolder.h"
#include "support/level/TestLevelConfig.h"

namespace leveltest {

// A content folder written from JSON text: asset records, templates and one scene named "Test".
// JSON comments are allowed, as in every content file.
struct LevelContent {
  std::string assets = "[]";
  std::string templates = "[]";
  std::string objects = "[]";
  // The project's engine tags.
  std::string tags = "[]";

  void WriteTo(const std::filesystem::path& folder) const {
    std::filesystem::create_directories(folder / "assets");
    std::filesystem::create_directories(folder / "templates");
    std::filesystem::create_directories(folder / "scenes");
    Write(folder / "project.json", R"({"scenes": [{"name": "Test", "file": "scenes/Test.json"}], "tags": )" + tags + "}");
    Write(folder / "assets" / "records.json", "{\"assets\": " + assets + "}");
    Write(folder / "templates" / "templates.json", "{\"templates\": " + templates + "}");
    Write(folder / "scenes" / "Test.json", "{\"objects\": " + objects + "}");
  }

 private:
  static void Write(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }
};

// A running world with that content loaded and its scene built. The frame time is the headless
// default (1/60 s) and random numbers are seeded, so runs repeat.
class LevelTestWorld {
 public:
  explicit LevelTestWorld(const LevelContent& content, bool buildScene = true) : loader(database) {
    engine::Random::SetSeed(7);
    Vantor::Game::Level::LevelPlatform::Reset();
    content.WriteTo(folder.Path());
    loaded = database.Load(folder.Path());
    EXPECT_TRUE(loaded) << database.Errors().Text();
    world.SetSceneLoader(&loader);
    world.SetBackend(&backend);
    if (buildScene && loaded) {
      EXPECT_TRUE(world.LoadSceneNow("Test"));
    }
  }
  ~LevelTestWorld() {
    world.Shutdown();
    Vantor::Game::Level::LevelPlatform::Reset();
  }

  template <class T>
  T* Asset(const std::string& id) const {
    T* found = database.Find<T>(id);
    EXPECT_NE(found, nullptr) << "no asset " << id;
    return found;
  }
  engine::SceneObject* Object(const std::string& name) const { return testsupport::FindAny(world, name); }
  Vantor::Game::LevelObject::LevelObject* LevelObjectNamed(const std::string& name) const {
    return testsupport::ComponentOnAny<Vantor::Game::LevelObject::LevelObject>(world, name);
  }
  Vantor::Game::Level::Level* Level() const { return Vantor::Game::Level::Level::ExistingInstance(); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Step();
  }
  // Scripted input for the next frame: "press" or "release" of a button, "move" to a screen point.
  void NextFrameInput(const std::string& action, int button = 0, engine::Vector2 position = {}) {
    testsupport::ScriptNextFrame(world, backend, action, position, button);
  }
  std::vector<std::string> Validate() const { return engine::ValidateContent(folder.Path()); }

  testsupport::TempFolder folder;
  engine::ContentDatabase database;
  engine::ContentSceneLoader loader;
  engine::HeadlessBackend backend;
  engine::World world;
  bool loaded = false;
};

// Records the events of one class as text lines, "<subtype number> <what it is about>".
template <class TEvent>
class EventLog {
 public:
  using Describe = std::function<std::string(const TEvent&)>;
  explicit EventLog(Describe describe = nullptr) : _describe(std::move(describe)) {
    Vantor::Common::Events::EventManager::Instance()->AddEventListener<TEvent>(this, &EventLog::OnEvent);
  }
  ~EventLog() {
    if (auto* bus = Vantor::Common::Events::EventManager::ExistingInstance()) {
      bus->RemoveEventListener<TEvent>(this, &EventLog::OnEvent);
    }
  }
  EventLog(const EventLog&) = delete;
  EventLog& operator=(const EventLog&) = delete;

  std::vector<std::string> lines;
  std::vector<typename TEvent::EventType> subtypes;
  void Clear() {
    lines.clear();
    subtypes.clear();
  }

 private:
  void OnEvent(const TEvent& event) {
    subtypes.push_back(event.EventSubtype());
    lines.push_back(_describe ? _describe(event) : std::to_string(static_cast<int>(event.EventSubtype())));
  }
  Describe _describe;
};

}  // namespace leveltest
