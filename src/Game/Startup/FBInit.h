#pragma once

#include <string>

#include "Game/Startup/ISocialNetworkService.h"
#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "engine/content/TypeDescription.h"

namespace Startup {

// Tells the social network once that the application was activated:
//
//   {"type": "FBInit", "appId": "...", "clientToken": "..."}
//
// Before its first frame it hands the identifiers to the service (ISocialNetworkService::Current)
// and waits, asking again at the end of every frame, until the service reports being initialised;
// then it sends the one activation notice and ends.
class FBInit : public engine::Behaviour {
 public:
  static void Describe(engine::TypeDescription<FBInit>& d);

  void OnFirstFrame() override;
  bool Activated() const { return _activated; }

 private:
  engine::Routine Activate();

  std::string _appId;
  std::string _clientToken;
  bool _activated = false;
};

}  // namespace Startup
