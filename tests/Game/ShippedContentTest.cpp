#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/ValidateContent.h"

namespace {

const std::filesystem::path kShippedContentContent = std::filesystem::path(KESTRA_SOURCE_DIR) / "content";

// Every shipped scene, template and asset loads, and each shipped language has every key they show.
TEST(ShippedContentTest, TheGamesContentIsValid) {
  EXPECT_EQ(engine::ValidateContent(kShippedContentContent), std::vector<std::string>{});
}

TEST(ShippedContentTest, EnglishGermanFrenchAndTheDefaultAreShipped) {
  for (const char* language : {"English", "German", "French", "Default"}) {
    EXPECT_TRUE(std::filesystem::is_regular_file(kShippedContentContent / "Localization" / language / "locale.csv")) << language;
  }
}

}  // namespace
