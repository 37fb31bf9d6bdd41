#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/content/TypeDescription.h"

namespace Main {

// The menu logo: plays its animator's `clipName` state once the progress screen has gone.
//
//   {"type": "AnimatedLogo", "clipName": "Show"}
class AnimatedLogo : public engine::Behaviour {
 public:
  static void Describe(engine::TypeDescription<AnimatedLogo>& d);

  void Play();

  void OnCreated() override;
  void OnDestroyed() override;

  std::string clipName;

 private:
  int _closedListener = 0;
};

}  // namespace Main
