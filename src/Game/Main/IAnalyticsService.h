#pragma once

#include <string>

namespace Main {

// Where the game reports what players do (the rating prompt's event). A platform: the game only
// hands events over.
class IAnalyticsService {
 public:
  virtual ~IAnalyticsService() = default;
  virtual void SendEvent(const std::string& eventId) = 0;
};

// The service in use: the one installed, else one that sends nothing.
class Analytics {
 public:
  static IAnalyticsService& Service();
  // Null goes back to the service that sends nothing; the caller keeps the service alive.
  static void SetService(IAnalyticsService* service);
};

// Sends nothing: this build has no analytics.
class NoAnalyticsService : public IAnalyticsService {
 public:
  void SendEvent(const std::string&) override {}
};

}  // namespace Main
