/*
 * Plays one level without a display and records its time, stars, decisions and queued tasks. Play
 * sets up a new profile folder, the seed and a world, then attaches the bot with its script and
 * steps frames until the bot finishes, the clock passes the cut-off or the frame limit is reached.
 * A listener on the event bus collects the tasks meanwhile. The profile folder, the seed, the bus
 * and the current level are shared by the whole process, so plays must run one after another.
 */
#include "SolverRollout.h"

#include <system_error>
#include <utility>

#include "Game/Level/Autoplay/AutoplayBot.h"
#include "Game/Level/KestraLevel.h"
#include "Game/Level/KestraLevelConfig.h"
#include "Game/Profile/ProfileLocation.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Common/Localization/LocalizationManager.h"
#include "Vantor/Common/Profiles/ProfileManager.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "Vantor/Game/TaskManagement/Task.h"
#include "Vantor/Game/TaskManagement/TaskInQueue.h"
#include "Vantor/Game/TaskManagement/TaskInQueueEvent.h"
#include "engine/SceneObject.h"
#include "engine/Random.h"
#include "engine/backend/headless/HeadlessBackend.h"

namespace kestra {
namespace {

using Vantor::Game::TaskManagement::TaskInQueueEvent;
using Vantor::Game::TaskManagement::TaskManagerEventType;

// Notes every task queued while it listens, with the level clock of that moment.
struct SolverRolloutQueue {
  // The bus is given this object's address, which is why copying is deleted and the destructor
  // unregisters.
  SolverRolloutQueue() {
    Vantor::Common::Events::EventManager::Instance()->AddEventListener<TaskInQueueEvent, &SolverRolloutQueue::OnTask>(this);
  }
  ~SolverRolloutQueue() {
    if (auto* bus = Vantor::Common::Events::EventManager::ExistingInstance()) {
      bus->RemoveEventListener<TaskInQueueEvent, &SolverRolloutQueue::OnTask>(this);
    }
  }
  SolverRolloutQueue(const SolverRolloutQueue&) = delete;
  SolverRolloutQueue& operator=(const SolverRolloutQueue&) = delete;
  void OnTask(const TaskInQueueEvent& event) {
    const auto* queued = event.Target();
    if (event.EventSubtype() != TaskManagerEventType::TaskQueued || !queued || !queued->GetTask()) return;
    const Level::KestraLevel* level = Level::KestraLevel::ExistingInstance();
    const auto* target = queued->Target();
    // Names are stored as strings because the result outlives the world and its objects. A task
    // without a target is listed under "-".
    tasks.push_back({target ? target->GetSceneObject().Name() : std::string("-"), queued->GetTask()->Name(),
                     level ? level->CurrentLevelTime() : 0.0f});
  }
  std::vector<SolverRollout::QueuedTask> tasks;
};

// A play ends with the win, or after an hour of play at 60 frames a second.
constexpr long long kSolverRolloutFrameLimit = 60LL * 60 * 60;
}  // namespace

SolverRollout::SolverRollout(engine::SceneLoader& loader, std::string scene, std::uint32_t seed,
                             std::filesystem::path scratch)
    : _loader(loader), _scene(std::move(scene)), _seed(seed), _scratch(std::move(scratch)) {}

SolverRollout::Result SolverRollout::Play(const std::vector<std::size_t>& script, float cutOff) {
  Result result;
  result.script = script;
  // Counted before the folder is named, so the first play uses "play-1" and no two plays of one
  // rollout share a name.
  ++_plays;
  // Each play's player starts afresh: nothing a win wrote (results, achievements, money) reaches
  // the next play.
  const std::filesystem::path profiles = _scratch / ("play-" + std::to_string(_plays));
  // The override is still in place when Play returns; clearing it is left to the caller.
  Profile::ProfileLocation::SetDirectoryOverride(profiles);
  // Seeded before the scene is built, so random numbers drawn while loading repeat as well.
  engine::Random::SetSeed(_seed);
  // Lives outside the world's block because the bot holds a pointer to it and Offered() is read
  // after the world is gone.
  Level::Autoplay::AutoplayDecisions decisions(script);
  {
    engine::World world;
    engine::HeadlessBackend backend;
    world.SetSceneLoader(&_loader);
    world.SetBackend(&backend);
    Vantor::Common::Localization::LocalizationManager::LoadLocaleNow();
    // A scene that fails to load leaves levelTime at NotWon and the task list empty.
    if (world.LoadSceneNow(_scene)) {
      auto* bot = world.CreateObject("Autoplay")->AddComponent<Level::Autoplay::AutoplayBot>();
      bot->SetDecisions(&decisions);
      // Listening starts after the load, so tasks queued during it are not recorded. The queue's
      // scope ends before Shutdown, so it unregisters first.
      SolverRolloutQueue queue;
      const Level::KestraLevel* level = Level::KestraLevel::ExistingInstance();
      if (const Level::KestraLevelConfig* config = level ? level->GameConfig() : nullptr) {
        result.developerTime = config->DeveloperTime();
        result.threeStarsTime = config->ThreeStarsTime();
        result.twoStarsTime = config->TwoStarsTime();
        result.oneStarTime = config->OneStarTime();
      }
      for (long long frame = 0; frame < kSolverRolloutFrameLimit && !bot->Finished(); ++frame) {
        world.Step();
        ++result.frames;
        level = Level::KestraLevel::ExistingInstance();
        // The comparison is strict, so a tie plays on: with a cut-off of 90, a clock at 90
        // continues and one at 90.02 stops with levelTime still NotWon. The default cut-off is
        // infinity and never stops a play. A completed level is left to run until the bot reports
        // its result.
        if (level && !level->Complete() && level->CurrentLevelTime() > cutOff) {
          result.cut = true;
          break;
        }
      }
      if (bot->Finished() && !bot->Results().empty()) {
        result.levelTime = bot->Results().front().levelTime;
        result.stars = bot->Results().front().stars;
      }
      result.given = std::move(queue.tasks);
    }
    // Nothing of the play is kept: its player is dropped with the folder.
    world.Shutdown();
  }
  _frames += result.frames;
  result.offered = decisions.Offered();
  std::error_code error;
  std::filesystem::remove_all(profiles, error);
  return result;
}

}  // namespace kestra
