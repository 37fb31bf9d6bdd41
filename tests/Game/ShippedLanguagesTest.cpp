/*
 * Reads the locale file of each shipped language into a set of keys and compares the sets with the
 * English one. Duplicate keys and empty texts are reported while a file is being read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "Vantor/Common/Localization/LocaleFile.h"

namespace {

const std::filesystem::path kLocalization = std::filesystem::path(KESTRA_SOURCE_DIR) / "content" / "Localization";

std::set<std::string> Keys(const std::string& language) {
  std::ifstream file(kLocalization / language / "locale.csv", std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  const auto locale = Vantor::Common::Localization::LocaleFile::Parse(text.str());
  // EXPECT and not ASSERT, which cannot be used in a function that returns a value.
  EXPECT_TRUE(locale.Duplicates().empty()) << language << ": " << locale.DuplicatesMessage();
  std::set<std::string> keys;
  for (const auto& [key, value] : locale.Strings()) {
    keys.insert(key);
    EXPECT_FALSE(value.empty()) << language << ": " << key;
  }
  return keys;
}

// German and French are complete, and the fallback folder holds every key, so no shipped text shows
// its key.
TEST(ShippedLanguagesTest, EveryLanguageHasTheSameKeys) {
  const std::set<std::string> english = Keys("English");
  // Without this, four files that gave no keys would compare equal and pass.
  EXPECT_FALSE(english.empty());
  EXPECT_EQ(Keys("German"), english);
  EXPECT_EQ(Keys("French"), english);
  EXPECT_EQ(Keys("Default"), english);
}

}  // namespace
