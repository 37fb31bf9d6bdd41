/*
 * Defines the event that tells listeners which tween component changed and whether its tween began
 * or ended.
 */
#pragma once

#include <cstdint>

#include "Vantor/Common/Events/BaseEvent.h"

namespace Vantor::Game::LevelObject::Components::Tween {

// Only a pointer to it is stored, so this header does not need the component's definition.
class TweenComponent;

enum class TweenComponentEventType : std::int32_t {
  TweenStart = 0,
  TweenComplete = 1,
};

// A level object's tween started or completed.
class TweenComponentEvent : public ::Vantor::Common::Events::BaseEvent<TweenComponentEventType, TweenComponent*> {
 public:
  TweenComponentEvent(TweenComponentEventType eventSubtype, TweenComponent* target) : BaseEvent(eventSubtype, target) {}
};

}  // namespace Vantor::Game::LevelObject::Components::Tween
