/*
 * Holds the list of sounds that an audio component plays for a group of level-object states.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "Vantor/Common/Audio/AudioData.h"
#include "Vantor/Game/LevelObject/Components/BaseComponentState.h"

namespace Vantor::Game::LevelObject::Components::AudioComponent {

// With a single value there is no behaviour to choose: AudioComponent reads only the sound list.
enum class AudioComponentStateType : std::int32_t {
  Base = 0,
};

// The sounds a level object plays while in these states.
class AudioComponentState : public BaseComponentState<AudioComponentStateType> {
 public:
  AudioComponentState() = default;
  AudioComponentState(LevelObjectStatesList states, std::vector<const Common::Audio::AudioData*> audioDataList)
      : BaseComponentState(std::move(states), AudioComponentStateType::Base), _audioDataList(std::move(audioDataList)) {}

  // Authored fields: those of BaseComponentState, audioDataList.
  static void Describe(engine::TypeDescription<AudioComponentState>& d);

  const std::vector<const Common::Audio::AudioData*>& AudioDataList() const { return _audioDataList; }

 private:
  // Plain pointers that this state does not own, so the sounds must outlive it. Null entries are
  // allowed, as PlaySound skips them.
  std::vector<const Common::Audio::AudioData*> _audioDataList;
};

}  // namespace Vantor::Game::LevelObject::Components::AudioComponent
