#pragma once

namespace Vantor::Common::SceneManagement {
class SceneSwitcherEvent;
}

namespace Vantor::Utils::Singleton {

// Holds back the re-creation of a destroyed singleton: it raises its flag and clears it at the next
// scene-switch event on the bus. One waiter lives per singleton class, for the whole program.
class SceneSwitchWaiter {
 public:
  SceneSwitchWaiter() = default;
  SceneSwitchWaiter(const SceneSwitchWaiter&) = delete;
  SceneSwitchWaiter& operator=(const SceneSwitchWaiter&) = delete;

  bool Waiting() const { return _waiting; }
  // Raises the flag and, when the bus exists, listens for the next scene switch. Never registers
  // twice: a waiter that already listens is taken off first.
  void Wait();
  // Drops the flag without an event (a new run of the game starts).
  void Reset() { _waiting = false; }

  void OnSceneSwitcherEvent(const Common::SceneManagement::SceneSwitcherEvent& event);

 private:
  bool _waiting = false;
};

}  // namespace Vantor::Utils::Singleton
