/*
 * Pins down the language enum as numbers, as exact names, as a table in the type registry and as
 * the result of reading a locale name. The numbers and names are checked as fixed values, so
 * reordering or renaming an entry fails here. The name lookup is strict and gives nullopt on a
 * mismatch, whereas the locale lookup falls back to Unknown.
 */
#include "engine/SystemLanguage.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/content/EnumTable.h"
#include "engine/content/TypeRegistry.h"

namespace {

using engine::SystemLanguage;

TEST(SystemLanguageTest, ValuesAndNamesFollowTheFixedList) {
  EXPECT_EQ(static_cast<int>(SystemLanguage::Afrikaans), 0);
  EXPECT_EQ(static_cast<int>(SystemLanguage::English), 10);
  EXPECT_EQ(static_cast<int>(SystemLanguage::German), 15);
  EXPECT_EQ(static_cast<int>(SystemLanguage::SerboCroatian), 31);
  EXPECT_EQ(static_cast<int>(SystemLanguage::ChineseTraditional), 41);
  EXPECT_EQ(static_cast<int>(SystemLanguage::Unknown), 42);
  // Name and value must convert both ways for all 43 entries, 0 to 42, so no two entries may share
  // a name.
  for (int value = 0; value <= 42; ++value) {
    const auto language = static_cast<SystemLanguage>(value);
    EXPECT_EQ(engine::SystemLanguageFromName(engine::SystemLanguageName(language)), language) << value;
  }
  EXPECT_EQ(engine::SystemLanguageName(SystemLanguage::ChineseSimplified), "ChineseSimplified");
}

TEST(SystemLanguageTest, OnlyAnExactNameIsALanguage) {
  // Numbers, other letter case, surrounding spaces, lists and paths are all refused; nothing is
  // trimmed or guessed.
  for (const char* name : {"10", "german", "GERMAN", " German", "German ", "German, English", "German|English",
                           "../English", "", "Deutsch"}) {
    EXPECT_EQ(engine::SystemLanguageFromName(name), std::nullopt) << '"' << name << '"';
  }
}

TEST(SystemLanguageTest, ContentWritesLanguagesByName) {
  const engine::EnumTable* table = engine::TypeRegistry::Instance().FindEnum(typeid(SystemLanguage));
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->Name(), "SystemLanguage");
  EXPECT_EQ(table->ValueOf("German"), 15);
  // The values 0 to 42 make 43, with Unknown counted in.
  EXPECT_EQ(table->Values().size(), 43u);
}

TEST(SystemLanguageTest, LocaleNamesGiveTheirLanguage) {
  struct Case {
    const char* locale;
    SystemLanguage language;
  };
  // Encoding and modifier are ignored, but the region decides between zh_TW and zh_CN. Several
  // codes may share a language, as sr and hr do. "fil" must be compared whole: its first two
  // letters alone would read as fi, the code for Finnish.
  for (const Case& c : {Case{"de_DE.UTF-8", SystemLanguage::German}, Case{"fr_FR", SystemLanguage::French},
                        Case{"en", SystemLanguage::English}, Case{"pt_BR.utf8", SystemLanguage::Portuguese},
                        Case{"nb_NO.UTF-8", SystemLanguage::Norwegian}, Case{"sr_RS@latin", SystemLanguage::SerboCroatian},
                        Case{"hr_HR", SystemLanguage::SerboCroatian}, Case{"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
                        Case{"zh_CN.UTF-8", SystemLanguage::ChineseSimplified}, Case{"zh", SystemLanguage::Chinese},
                        Case{"iw_IL", SystemLanguage::Hebrew}, Case{"C", SystemLanguage::Unknown},
                        Case{"C.UTF-8", SystemLanguage::Unknown}, Case{"POSIX", SystemLanguage::Unknown},
                        Case{"", SystemLanguage::Unknown}, Case{"eo", SystemLanguage::Unknown},
                        Case{"fil_PH", SystemLanguage::Unknown}}) {
    EXPECT_EQ(engine::SystemLanguageFromLocale(c.locale), c.language) << c.locale;
  }
}

}  // namespace
