/*
 * Turns shortage events into a sound, with isPlaying as the gate. OnNoResource drops events while
 * the gate is closed; Play closes it, starts the sound and opens it again after Interval. The
 * subscription outlasts disabling, so OnNoResource checks for itself that the component is
 * enabled.
 */
#include "Game/Level/NoResoureSound.h"

#include "Vantor/Common/Audio/AudioData.h"
#include "Vantor/Common/Audio/AudioManager.h"
#include "Vantor/Common/Events/EventManager.h"
#include "engine/Waits.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Registration.h"
#include "engine/content/TypeDescription.h"

namespace Level {

using ::Vantor::Common::Audio::AudioManager;
using ::Vantor::Common::Events::EventManager;

void NoResoureSound::Describe(engine::TypeDescription<NoResoureSound>& d) {
  d.Optional("noResourceSound", &NoResoureSound::_noResourceSound);
}

void NoResoureSound::OnCreated() {
  EventManager::Instance()->AddEventListener<NoResourceEvent, &NoResoureSound::OnNoResource>(this);
  _listening = true;
}

void NoResoureSound::OnNoResource(const NoResourceEvent& event) {
  // Only a shortage sounds; the end of a blink does not.
  if (event.EventSubtype() != NoResourceEventType::NO_RESOURCE || isPlaying || !IsActiveAndEnabled()) return;
  StartRoutine(Play());
}

engine::Routine NoResoureSound::Play() {
  isPlaying = true;
  // Without an audio manager the gate still stays closed for the interval, but nothing is counted.
  if (AudioManager* audio = AudioManager::Instance()) {
    _noResourceAudioSource = engine::Ref<engine::AudioSource>(audio->PlaySound(nullptr, _noResourceSound));
    ++_playCount;
  }
  co_await engine::RealSeconds(Interval);
  isPlaying = false;
}

void NoResoureSound::OnDisabled() {
  // Stopping the routine cuts Play off before it reopens the gate; left closed, the gate would
  // silence later shortages for good.
  StopAllRoutines();
  isPlaying = false;
}

void NoResoureSound::OnDestroyed() {
  if (_listening) {
    if (auto* bus = EventManager::ExistingInstance()) {
      bus->RemoveEventListener<NoResourceEvent, &NoResoureSound::OnNoResource>(this);
    }
    _listening = false;
  }
  // The sound may outlast the interval, so it is stopped here whether or not isPlaying is set.
  if (AudioManager* audio = AudioManager::ExistingInstance()) {
    audio->StopSound(_noResourceAudioSource.Get(), _noResourceSound);
  }
}

}  // namespace Level

ENGINE_REGISTER_COMPONENT(Level::NoResoureSound, "NoResoureSound")
