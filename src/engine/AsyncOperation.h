#pragma once

#include <memory>

#include "engine/Routine.h"
#include "engine/Waits.h"

namespace engine {

// A request that completes in a later frame (a file, an image, a scene load). A routine waits for
// it with `co_await Await(request)`; the game never blocks on one.
class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;
  // Polled once a frame by whoever waits; completes the work when its time has come.
  virtual bool IsDone() = 0;
  virtual float Progress() { return IsDone() ? 1.0f : 0.0f; }
};

// Waits until the operation is done; goes on at once when it already is.
inline Until Await(std::shared_ptr<AsyncOperation> operation) {
  return Until([operation] { return !operation || operation->IsDone(); });
}

}  // namespace engine
