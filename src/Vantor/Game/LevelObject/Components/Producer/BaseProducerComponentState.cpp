/*
 * Tells the content reader how the timed part of a producer state is authored, and ties the repeat
 * modes to their text names. The time is checked on reading, but a bad one is only logged and the
 * state is kept.
 */
#include "Vantor/Game/LevelObject/Components/Producer/BaseProducerComponentState.h"

#include "engine/Log.h"
#include "engine/content/ReadContext.h"
#include "engine/content/Registration.h"

namespace Vantor::Game::LevelObject::Components::Producer {

void BaseProducerComponentState::Describe(engine::TypeDescription<BaseProducerComponentState>& d) {
  d.Base<BaseComponentState>();
  d.Field("time", &BaseProducerComponentState::_time);
  // Nothing is corrected here: BaseProducerComponent tests for a time of 0 or less itself before
  // it divides by it.
  d.Check([](const BaseProducerComponentState& state, const engine::ReadContext& where) {
    if (state._time <= 0.0f) {
      engine::Log::Warning(where.File() + "#" + where.Pointer() +
                           "/time: a production time of 0 or less completes the cycle at its first step");
    }
  });
}

}  // namespace Vantor::Game::LevelObject::Components::Producer

// The quoted names are independent of the enumerators, so renaming an enumerator alone leaves
// authored content readable.
ENGINE_REGISTER_ENUM(Vantor::Game::LevelObject::Components::Producer::BaseProducerComponentStateType,
                     "BaseProducerComponentStateType",
                     {{"ContinuousProducingWithWaitGathering",
                       Vantor::Game::LevelObject::Components::Producer::BaseProducerComponentStateType::ContinuousProducingWithWaitGathering},
                      {"ContinuousProducingWithoutWaitGathering",
                       Vantor::Game::LevelObject::Components::Producer::BaseProducerComponentStateType::ContinuousProducingWithoutWaitGathering},
                      {"OneTimeProducing",
                       Vantor::Game::LevelObject::Components::Producer::BaseProducerComponentStateType::OneTimeProducing}})
