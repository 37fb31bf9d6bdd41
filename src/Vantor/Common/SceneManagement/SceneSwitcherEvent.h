#pragma once

#include <cstddef>
#include <cstdint>

#include "Vantor/Common/Events/BaseEvent.h"

namespace Vantor::Common::SceneManagement {

enum class SceneSwitcherEventType : std::int32_t {
  SceneSwitchingStarted = 0,
  SceneSwitchingProgress = 1,
  SceneSwitchingComplete = 2,
};

// The scene switcher started a switch, made progress loading the next scene, or finished.
class SceneSwitcherEvent : public ::Vantor::Common::Events::BaseEvent<SceneSwitcherEventType, std::nullptr_t> {
 public:
  explicit SceneSwitcherEvent(SceneSwitcherEventType eventSubtype, float progress = 0.0f)
      : BaseEvent(eventSubtype), _progress(progress) {}

  // How far the next scene has loaded, 0 to 1.
  float Progress() const { return _progress; }

 private:
  float _progress;
};

}  // namespace Vantor::Common::SceneManagement
