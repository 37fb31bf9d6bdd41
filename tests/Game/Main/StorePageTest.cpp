/*
 * Checks which addresses the game hands to the platform and what it reports back. A recording
 * handler stands in for the platform during each test, so nothing really opens, and the list it
 * keeps shows whether an address got past the check.
 */
#include "Game/Main/StorePage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/UrlOpener.h"

namespace {

// Records what the game asked the platform to open.
class StorePageRecordingOpener : public engine::UrlOpener::Handler {
 public:
  // Records the address before it answers, so an open that fails still counts as a call.
  bool OpenUrl(const std::string& url) override {
    opened.push_back(url);
    return succeed;
  }
  std::vector<std::string> opened;
  bool succeed = true;
};

class StorePageTest : public ::testing::Test {
 protected:
  // The handler is registered by plain pointer in static state, so the destructor has to take it
  // out before opener is destroyed.
  StorePageTest() { engine::UrlOpener::SetHandler(&opener); }
  ~StorePageTest() override { engine::UrlOpener::SetHandler(nullptr); }
  StorePageRecordingOpener opener;
};

TEST_F(StorePageTest, OnlyHttpsAndStoreAddressesAreAllowed) {
  struct Case {
    std::string url;
    bool allowed;
  };
  // The scheme is matched in either case and needs something after it; a space or line break
  // refuses the address.
  const std::vector<Case> cases = {
      {"https://store.example/kestra", true},
      {"HTTPS://store.example/kestra", true},
      {"market://details?id=kestra", true},
      {"itms-apps://apps.example/app/id1", true},
      {"http://store.example/kestra", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://", false},
      {"", false},
      {"https://store.example/a b", false},
      {"https://store.example/\";rm -rf ~", false},
      {"https://store.example/\nrm", false},
      {" https://store.example", false},
      {"ftp://store.example", false},
      {"xdg-open https://store.example", false},
  };
  for (const Case& c : cases) EXPECT_EQ(Main::StorePage::IsAllowedAddress(c.url), c.allowed) << c.url;
}

TEST_F(StorePageTest, ARefusedAddressNeverReachesThePlatform) {
  EXPECT_FALSE(Main::StorePage::Open("http://store.example/kestra"));
  EXPECT_FALSE(Main::StorePage::Open("file:///etc/passwd"));
  EXPECT_TRUE(opener.opened.empty());
  EXPECT_TRUE(Main::StorePage::Open("https://store.example/kestra"));
  EXPECT_EQ(opener.opened, (std::vector<std::string>{"https://store.example/kestra"}));
}

TEST_F(StorePageTest, FailureOfThePlatformIsReported) {
  opener.succeed = false;
  EXPECT_FALSE(Main::StorePage::Open("https://store.example/kestra"));
  // Without a handler Open also reports false, and opened keeps the one entry of the failed call
  // above.
  engine::UrlOpener::SetHandler(nullptr);
  EXPECT_FALSE(Main::StorePage::Open("https://store.example/kestra"));
  EXPECT_EQ(opener.opened.size(), 1u);
}

}  // namespace
