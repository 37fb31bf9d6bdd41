#pragma once

#include <optional>
#include <vector>

#include "engine/Ref.h"

namespace Vantor::Game::LevelObject {
class LevelObject;
}
namespace Vantor::Game::TaskManagement {
class Task;
}

namespace Level::Autoplay {

// One order a player would give: a task on the level object that offers it.
struct AutoplayOrder {
  engine::Ref<Vantor::Game::LevelObject::LevelObject> target;
  const Vantor::Game::TaskManagement::Task* task = nullptr;
};

// A plain way to play the running level, for the autoplay bot and for tests. At each decision it
// looks at the tasks the level objects offer in their current states and keeps those that can be
// ordered now (allowed, affordable with a free worker of a fitting kind, not already queued on a
// busy object, on an object a worker can reach from the camp) and are worth it, best first:
//   1. clearing an obstacle that blocks a road (it opens a path);
//   2. a task that serves an unfinished goal: a counted task of a task goal, any task on an object a
//      state goal waits for (or on a chess pawn whose march ends by setting it so), work that yields
//      the goods a resource goal counts;
//   3. a task on an object that will offer such a task in a later state;
//   4. work that yields goods an order of 2 or 3 lacks, on a reachable object, after the goods on their
//      way home (in backpacks, or handed out by queued work); a task on an object offering several
//      yields what the state it leads to hands out (the camp's errands are such a fallback).
// Among equals the one with the fewest goods to pay, then the nearest, then the first found wins.
class AutoplayStrategy {
 public:
  // The best order now; none when nothing worth ordering can be ordered (or there is no level).
  std::optional<AutoplayOrder> NextOrder() const;
  // Every order worth giving now, best first.
  std::vector<AutoplayOrder> Candidates() const;
};

}  // namespace Level::Autoplay
