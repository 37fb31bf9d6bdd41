/*
 * Holds one service pointer for the whole program; Service() falls back to a static do-nothing
 * instance, so callers need no null check.
 */
#include "Game/Main/IAnalyticsService.h"

namespace Main {

namespace {
IAnalyticsService*& Installed() {
  static IAnalyticsService* service = nullptr;
  return service;
}
}  // namespace

IAnalyticsService& Analytics::Service() {
  static NoAnalyticsService none;
  IAnalyticsService* service = Installed();
  return service != nullptr ? *service : none;
}

void Analytics::SetService(IAnalyticsService* service) { Installed() = service; }

}  // namespace Main
