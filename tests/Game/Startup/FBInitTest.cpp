/*
 * Checks that FBInit hands its settings to the current social network service, waits until that is
 * ready and then activates the application once. The service is shared by the whole process and
 * must be put in place before the scene is built.
 */
#include "Game/Startup/FBInit.h"

#include <gtest/gtest.h>

#include <memory>

#include "Game/Startup/StartupWorld.h"

namespace {

using startuptest::StartupContent;
using startuptest::StartupWorld;
using Startup::ISocialNetworkService;
using Startup::SocialNetworkSettings;

// A service that reports being initialised only after it has been asked a few times.
class SlowService : public ISocialNetworkService {
 public:
  void Initialize(const SocialNetworkSettings& given) override { settings = given; }
  // The first three calls answer false and the fourth true. The counter is mutable because the
  // method is const.
  bool IsInitialized() const override { return ++asked > 3; }
  void ActivateApp() override { ++activations; }

  SocialNetworkSettings settings;
  mutable int asked = 0;
  int activations = 0;
};

TEST(FBInitTest, WaitsForTheServiceThenTellsItOnceThatTheApplicationIsActive) {
  auto service = std::make_shared<SlowService>();
  ISocialNetworkService::Use(service);
  StartupContent content;
  content.Scene("Splash", R"([{"name": "Social", "components": [{"type": "FBInit", "appId": "1234", "clientToken": "abcd"}]}])");
  StartupWorld game{content};
  ASSERT_TRUE(game.Build("Splash"));
  auto* init = game.ComponentOn<Startup::FBInit>("Social");
  game.Frames(2);
  EXPECT_EQ(service->settings.appId, "1234");
  EXPECT_EQ(service->settings.clientToken, "abcd");
  EXPECT_FALSE(init->Activated());
  EXPECT_EQ(service->activations, 0);
  game.Frames(10);
  EXPECT_TRUE(init->Activated());
  EXPECT_EQ(service->activations, 1);
  // An unchanged count over ten more frames shows that the component has stopped asking, and not
  // just that it doesn't activate twice.
  const int asked = service->asked;
  game.Frames(10);
  EXPECT_EQ(service->activations, 1);
  EXPECT_EQ(service->asked, asked);
  // Brings back the default service, so that later tests don't meet this one.
  ISocialNetworkService::Use(nullptr);
}

TEST(FBInitTest, TheDefaultServiceDoesNothingAndIsReadyAtOnce) {
  ISocialNetworkService::Use(nullptr);
  EXPECT_NE(dynamic_cast<Startup::NoSocialNetworkService*>(&ISocialNetworkService::Current()), nullptr);
  EXPECT_TRUE(ISocialNetworkService::Current().IsInitialized());
}

}  // namespace
