#pragma once

#include <cstdint>

namespace Vantor::Game::LevelObject::Components::Producer {

// How a producer repeats its cycles. For resource producers the two continuous kinds behave alike.
enum class BaseProducerComponentStateType : std::int32_t {
  ContinuousProducingWithWaitGathering = 0,     // again and again; an object producer first waits until its objects are gone
  ContinuousProducingWithoutWaitGathering = 1,  // again and again at once
  OneTimeProducing = 2,                         // once per activation
};

}  // namespace Vantor::Game::LevelObject::Components::Producer
