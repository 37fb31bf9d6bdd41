#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
template <class T>
class TypeDescription;
}
namespace Vantor::Game::LevelObject {
class LevelObject;
}

namespace Level::ContextMenu {

// A zone that calls workers off their task: a worker entering its trigger collider (unless it is on
// its way home) has its task cancelled on every work site working on it and goes to its "Canceled"
// state. The zone does nothing while its own level object is in disabledState.
class CancelTask : public engine::Behaviour {
 public:
  static constexpr const char* RunToBaseState = "RunToBase";
  static constexpr const char* CanceledState = "Canceled";

  // Authored fields: disabledState (default "Disabled").
  static void Describe(engine::TypeDescription<CancelTask>& d);

  void OnTriggerEnter(engine::Collider2D& other) override;

  std::string disabledState = "Disabled";
  // The last level object that entered.
  engine::Ref<::Vantor::Game::LevelObject::LevelObject> levelObject;
  bool isActive = true;
};

}  // namespace Level::ContextMenu
