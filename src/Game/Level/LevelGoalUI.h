#pragma once

#include <string>

#include "Vantor/Game/Level/LevelConditionEvent.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/TypeDescription.h"
#include "engine/ui/Text.h"

namespace Vantor::Common::Audio {
class AudioData;
}
namespace Vantor::Game::Level {
class LevelCondition;
}

namespace Level {

// One line of the goal list: the goal's text, with its count when it needs more than one ("Build
// houses (2/5)"), rewritten as its condition advances, and a chime and a tick when it is complete
// (the animator's "GoalComplete"). The chime plays through the audio manager, at the player's sound
// volume.
class LevelGoalUI : public engine::Behaviour {
 public:
  // Authored fields: completeSound.
  static void Describe(engine::TypeDescription<LevelGoalUI>& d);

  // Hands the line its condition and writes it.
  void SetLevelCondition(Vantor::Game::Level::LevelCondition* condition);
  void OnDisabled() override;
  void OnDestroyed() override;

  const std::string& Text() const;
  // The text for a condition.
  static std::string TextFor(Vantor::Game::Level::LevelCondition& condition);
  int CompleteSoundsPlayed() const { return _completeSoundsPlayed; }
  // The audio manager's channel the chime last went out on (none once it is gone).
  engine::AudioSource* CompleteSoundSource() const { return _soundSource.Get(); }

 private:
  void WriteText();
  void SetCompleteFlag() const;
  void OnLevelConditionEvent(const Vantor::Game::Level::LevelConditionEvent& event);
  void StopListening();

  const Vantor::Common::Audio::AudioData* _completeSound = nullptr;
  engine::Ref<engine::ui::Text> _description;
  Vantor::Game::Level::LevelCondition* _levelCondition = nullptr;
  engine::Ref<engine::AudioSource> _soundSource;
  bool _listening = false;
  int _completeSoundsPlayed = 0;
};

}  // namespace Level
