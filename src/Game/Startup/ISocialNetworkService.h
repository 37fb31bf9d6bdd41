#pragma once

#include <memory>
#include <string>

namespace Startup {

// The identifiers the game has with the social network; authored on FBInit in the start-up scene.
struct SocialNetworkSettings {
  std::string appId;
  std::string clientToken;
};

// A social-network platform. It is told once at start-up, after it reports being initialised, that
// the application was activated; nothing else is sent.
class ISocialNetworkService {
 public:
  virtual ~ISocialNetworkService() = default;
  virtual void Initialize(const SocialNetworkSettings& settings) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void ActivateApp() = 0;

  // The service in use: by default one that does nothing (the desktop game has no social network).
  static ISocialNetworkService& Current();
  // Null goes back to the service that does nothing.
  static void Use(std::shared_ptr<ISocialNetworkService> service);
};

// The service of a game without a social network: initialised at once, and an activation notice
// goes nowhere.
class NoSocialNetworkService : public ISocialNetworkService {
 public:
  void Initialize(const SocialNetworkSettings&) override {}
  bool IsInitialized() const override { return true; }
  void ActivateApp() override {}
};

}  // namespace Startup
