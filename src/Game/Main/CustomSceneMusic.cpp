/*
 * Replaces the first-frame step with a routine that waits Delay seconds and then starts the music.
 */
#include "Game/Main/CustomSceneMusic.h"

#include "Game/Map/IComics.h"
#include "engine/SceneObject.h"
#include "engine/Waits.h"
#include "engine/World.h"
#include "engine/content/Registration.h"
#include "engine/content/TypeDescription.h"

namespace Main {

void CustomSceneMusic::Describe(engine::TypeDescription<CustomSceneMusic>& d) { d.Base<SceneMusic>(); }

void CustomSceneMusic::OnFirstFrame() { StartRoutine(PlayLate()); }

engine::Routine CustomSceneMusic::PlayLate() {
  co_await engine::RealSeconds(Delay);
  // The search comes after the wait, so a comic that opens during that second also keeps the music
  // from starting.
  if (GetSceneObject().GetWorld().FindObjectOfType<::Map::IComics>() == nullptr) PlayMusic();
}

}  // namespace Main

ENGINE_REGISTER_COMPONENT(Main::CustomSceneMusic, "CustomSceneMusic")
