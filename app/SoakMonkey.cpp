/*
 * Plays random input into one level and checks the game's state as it goes. On each frame until it
 * is finished, OnFrame runs Check, makes sure the wanted level is the active scene, adds up game
 * time and, once the last gesture and its pause are over, lets Act queue the next one. Act only
 * adds steps for coming frames to the world's input feed, so the game receives them as input
 * rather than as direct calls. Configure has to come before the first frame, since it sets the
 * level, the length and the random seed.
 */
#include "SoakMonkey.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "Game/Level/KestraLevel.h"
#include "Vantor/Game/LevelObject/Components/Worker/WorkerComponent.h"
#include "Vantor/Game/Resources/LimitedResourceValue.h"
#include "Vantor/Game/Resources/WorkerResource.h"
#include "Vantor/Game/TaskManagement/TaskInQueue.h"
#include "Vantor/Game/TaskManagement/TaskManager.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/backend/headless/InputScript.h"

namespace kestra {
namespace {

constexpr int SoakScreenWidth = 1920;
constexpr int SoakScreenHeight = 1080;
// Keys a player might press during a level; Escape opens and closes the level menu.
const char* const SoakKeys[] = {"Escape", "Space", "Return", "A", "S", "1", "2", "Left", "Right", "Up", "Down"};
// A level paused by a window for this long (the random clicks did not close it) is loaded again.
constexpr long long SoakMostFramesWithoutProgress = 60 * 60;

// Whether a worker of kind `kind` counts as one of `counted` (itself or a kind it stands in for,
// and so on).
bool SoakCountsAs(const Vantor::Game::Resources::WorkerResource* kind, const Vantor::Game::Resources::Resource* counted,
                  int depth = 0) {
  // The depth limit ends the search when kinds stand in for each other in a circle.
  if (kind == nullptr || depth > 32) return false;
  if (kind == counted) return true;
  for (const auto* other : kind->AlsoCanActAs()) {
    if (SoakCountsAs(other, counted, depth + 1)) return true;
  }
  return false;
}

}  // namespace

void SoakMonkey::Configure(std::string level, double gameSeconds, std::uint32_t seed) {
  _level = std::move(level);
  _gameSeconds = gameSeconds;
  _random.seed(seed);
}

// OnFrame loads the level again and again, so the object has to outlive the scene it was made in;
// otherwise its counters would go with that scene.
void SoakMonkey::OnCreated() { GetSceneObject().SetSurviveSceneLoads(); }

void SoakMonkey::Violate(const std::string& what) {
  ++_violationCount;
  // Only the first 100 texts are kept, while the count goes on, so a fault repeated every frame
  // does not fill memory.
  if (_violations.size() < 100) _violations.push_back("frame " + std::to_string(engine::Time::FrameCount()) + ": " + what);
}

// Compares the level's resource records with their limits and with the workers present, then looks
// for queued tasks that outlived their target. Without a level there is nothing to check; without
// a task manager the worker list is empty, so worker kinds are expected to count 0.
void SoakMonkey::Check() {
  using Vantor::Game::Resources::WorkerResource;
  Level::KestraLevel* level = Level::KestraLevel::ExistingInstance();
  if (level == nullptr) return;
  auto* manager = Vantor::Game::TaskManagement::TaskManager::ExistingInstance();
  std::vector<Vantor::Game::LevelObject::Components::Worker::WorkerComponent*> workers;
  if (manager != nullptr) workers = manager->TaskWorkers();
  for (const auto* record : level->OnLevelResources()) {
    const float count = record->Count();
    const std::string name = record->Resource() != nullptr ? record->Resource()->Name() : std::string("?");
    // Written as a negated comparison so that a NaN count is reported too.
    if (!(count >= 0.0f) || count > static_cast<float>(record->ResourceLimit())) {
      Violate("resource " + name + " holds " + std::to_string(count) + ", outside 0.." +
              std::to_string(record->ResourceLimit()));
    }
    // A worker counts for its own kind and for those it can stand in for, up to the record's
    // limit: with 5 present and a limit of 3 the record must hold 3.
    if (dynamic_cast<const WorkerResource*>(record->Resource()) != nullptr) {
      long long present = 0;
      for (const auto* worker : workers) present += SoakCountsAs(worker->WorkerResource(), record->Resource()) ? 1 : 0;
      const auto expected = static_cast<float>(std::min<long long>(present, record->ResourceLimit()));
      if (count != expected) {
        Violate("worker kind " + name + " counts " + std::to_string(count) + " with " + std::to_string(present) +
                " present");
      }
    }
  }
  if (manager == nullptr) return;
  // A task may have lost its target just now, so it is reported only if the previous check's list
  // already held it. The pointers serve as identities and are not followed.
  std::vector<const void*> deadNow;
  for (const auto& queued : manager->TasksQueue()) {
    if (!queued->TargetDestroyed()) continue;
    deadNow.push_back(queued.get());
    if (std::find(_deadTargetTasks.begin(), _deadTargetTasks.end(), queued.get()) != _deadTargetTasks.end()) {
      Violate("a queued task's target is gone and the task stays queued");
    }
  }
  _deadTargetTasks = std::move(deadNow);
}

// Queues one gesture: a move to a random point, then a click (75 in 100), a drag (17) or a key
// (8). Steps start on the next frame. At frame 100 the move is at 101 and the click at 102, and
// _idleUntil becomes 103 plus a pause of 2 to 40, so 105 to 143.
void SoakMonkey::Act() {
  engine::World* world = engine::World::Current();
  if (world == nullptr) return;
  auto& feed = world->InputFeed();
  const long long next = engine::Time::FrameCount() + 1;
  std::uniform_real_distribution<float> x(0.0f, static_cast<float>(SoakScreenWidth - 1));
  std::uniform_real_distribution<float> y(0.0f, static_cast<float>(SoakScreenHeight - 1));
  std::uniform_int_distribution<int> choice(0, 99);
  std::uniform_int_distribution<int> pause(2, 40);
  engine::InputScript::Step step;
  step.frame = next;
  step.action = "move";
  step.position = {x(_random), y(_random)};
  feed.Add(step);
  const int what = choice(_random);
  if (what < 75) {
    step.action = "click";
    step.frame = next + 1;
    feed.Add(step);
    ++_clicks;
    _idleUntil = next + 2 + pause(_random);
  } else if (what < 92) {
    // A drag: press, move in a few steps, release.
    step.action = "press";
    step.button = 0;
    step.frame = next + 1;
    feed.Add(step);
    // Braces evaluate left to right, so x is drawn before y and the same seed gives the same
    // points.
    const engine::Vector2 to{x(_random), y(_random)};
    const engine::Vector2 from = step.position;
    // With the press at frame 102 the six moves fall on 103 to 108 and the release on 109. The
    // last move has t = 1, so the button is let go exactly at the target.
    constexpr int parts = 6;
    for (int i = 1; i <= parts; ++i) {
      const float t = static_cast<float>(i) / parts;
      step.action = "move";
      step.frame = next + 1 + i;
      step.position = {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
      feed.Add(step);
    }
    step.action = "release";
    step.frame = next + 2 + parts;
    feed.Add(step);
    ++_drags;
    _idleUntil = next + 3 + parts + pause(_random);
  } else {
    std::uniform_int_distribution<std::size_t> key(0, std::size(SoakKeys) - 1);
    step.action = "key";
    step.key = SoakKeys[key(_random)];
    step.frame = next + 1;
    feed.Add(step);
    ++_keys;
    _idleUntil = next + 3 + pause(_random);
  }
}

void SoakMonkey::OnFrame() {
  if (_finished) return;
  engine::World* world = engine::World::Current();
  ++_frames;
  Check();
  Level::KestraLevel* level = Level::KestraLevel::ExistingInstance();
  const bool inLevel = level != nullptr && world != nullptr && world->ActiveScene().Name() == _level;
  if (!inLevel || _framesWithoutProgress > SoakMostFramesWithoutProgress) {
    // While a switch is pending no second load is asked for, so a slow change of scene counts as
    // one load. Frames spent here add no level time.
    if (world != nullptr && !world->SceneSwitchPending()) {
      world->LoadScene(_level);
      ++_loads;
      _framesWithoutProgress = 0;
      _wasComplete = false;
    }
    return;
  }
  const float step = engine::Time::DeltaTime();
  _levelSeconds += step;
  // A step of zero means game time stands still, as under a pausing window; any progress starts
  // the count again.
  _framesWithoutProgress = step > 0.0f ? 0 : _framesWithoutProgress + 1;
  // Complete stays true over many frames, so only its change from false counts as a win. Loading
  // the level clears _wasComplete, and the next win counts anew.
  if (level->Complete() && !_wasComplete) ++_wins;
  _wasComplete = level->Complete();
  if (_levelSeconds >= _gameSeconds) {
    _finished = true;
    return;
  }
  if (engine::Time::FrameCount() >= _idleUntil) Act();
}

}  // namespace kestra
