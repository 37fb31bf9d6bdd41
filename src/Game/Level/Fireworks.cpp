/*
 * Prepares a hidden effect at creation and reveals it, with its sound, shortly after Show. The
 * effect is moved out of this object to the level's, so OnDestroyed stops only the sound and
 * leaves the effect to its new parent.
 */
#include "Game/Level/Fireworks.h"

#include "Vantor/Common/Audio/AudioData.h"
#include "Vantor/Common/Audio/AudioManager.h"
#include "Vantor/Game/Level/Level.h"
#include "engine/SceneObject.h"
#include "engine/Waits.h"
#include "engine/World.h"
#include "engine/content/Registration.h"

namespace Level {

using ::Vantor::Common::Audio::AudioManager;

void Fireworks::Describe(engine::TypeDescription<Fireworks>& d) { d.Optional("fireworksSound", &Fireworks::_fireworksSound); }

void Fireworks::OnCreated() {
  const auto& children = GetSceneObject().GetTransform().Children();
  // Without a child _firework stays empty, and Show then plays only the sound.
  if (children.empty()) return;
  engine::SceneObject& effect = children.front()->GetSceneObject();
  _firework = engine::Ref<engine::SceneObject>(&effect);
  // The level may not have become the scene's instance yet: look for its object.
  auto* level = GetSceneObject().GetWorld().FindObjectOfType<::Vantor::Game::Level::Level>();
  effect.GetTransform().SetParent(level ? &level->GetSceneObject().GetTransform() : nullptr, false);
  effect.SetActive(false);
}

void Fireworks::Show() { StartRoutine(ShowAfterDelay()); }

engine::Routine Fireworks::ShowAfterDelay() {
  // The effect may be destroyed during this wait, so it is fetched from its Ref again afterwards.
  // The sound is optional, and a missing one doesn't hold back the effect.
  co_await engine::Seconds(0.1);
  if (_fireworksSound) {
    if (AudioManager* audio = AudioManager::Instance()) {
      _fireworksAudioSource = engine::Ref<engine::AudioSource>(audio->PlaySound(nullptr, _fireworksSound));
    }
  }
  if (engine::SceneObject* effect = _firework.Get()) effect->SetActive(true);
}

void Fireworks::OnDestroyed() {
  // Uses only an audio manager that already exists, as there is nothing to stop without one.
  if (AudioManager* audio = AudioManager::ExistingInstance()) audio->StopSound(_fireworksAudioSource.Get(), _fireworksSound);
}

}  // namespace Level

ENGINE_REGISTER_COMPONENT(Level::Fireworks, "Fireworks")
