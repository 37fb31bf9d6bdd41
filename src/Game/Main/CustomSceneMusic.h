#pragma once

#include "Vantor/Common/Audio/SceneMusic.h"
#include "engine/Routine.h"

namespace Main {

// The scene's music, started one second of real time after the scene's first frame, and not at
// all while a comic is on screen (the comic brings its own sound, and the map's theme comes back
// when it closes).
class CustomSceneMusic : public ::Vantor::Common::Audio::SceneMusic {
 public:
  // Authored fields: those of SceneMusic.
  static void Describe(engine::TypeDescription<CustomSceneMusic>& d);

  void OnFirstFrame() override;

  static constexpr double Delay = 1.0;

 private:
  engine::Routine PlayLate();
};

}  // namespace Main
