/*
 * Keeps the one service in use for the process; the slot is never left null, so Current can
 * dereference it unchecked.
 */
#include "Game/Startup/ISocialNetworkService.h"

namespace Startup {

namespace {
std::shared_ptr<ISocialNetworkService>& Slot() {
  static std::shared_ptr<ISocialNetworkService> service = std::make_shared<NoSocialNetworkService>();
  return service;
}
}  // namespace

ISocialNetworkService& ISocialNetworkService::Current() { return *Slot(); }

// The slot drops its share of the old service, so don't keep references from Current across this
// call.
void ISocialNetworkService::Use(std::shared_ptr<ISocialNetworkService> service) {
  Slot() = service ? std::move(service) : std::make_shared<NoSocialNetworkService>();
}

}  // namespace Startup
