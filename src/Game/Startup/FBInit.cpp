/*
 * Hands the authored identifiers to the current social service, then polls from a routine until it
 * is ready and sends one activation.
 */
#include "Game/Startup/FBInit.h"

#include "engine/Waits.h"
#include "engine/content/Registration.h"

namespace Startup {

void FBInit::Describe(engine::TypeDescription<FBInit>& d) {
  d.Optional("appId", &FBInit::_appId);
  d.Optional("clientToken", &FBInit::_clientToken);
}

void FBInit::OnFirstFrame() {
  ISocialNetworkService::Current().Initialize(SocialNetworkSettings{_appId, _clientToken});
  StartRoutine(Activate());
}

// The service is looked up afresh at each step, so a replacement made while waiting is the one
// asked.
engine::Routine FBInit::Activate() {
  while (!ISocialNetworkService::Current().IsInitialized()) co_await engine::EndOfFrame();
  ISocialNetworkService::Current().ActivateApp();
  _activated = true;
}

}  // namespace Startup

ENGINE_REGISTER_COMPONENT(Startup::FBInit, "FBInit")
