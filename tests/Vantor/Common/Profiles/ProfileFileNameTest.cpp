/*
 * Checks the rules that turn a profile name into a file name: which names are accepted, which path
 * they give, and which two names count as the same file. IsValid and SameFile are tested with case
 * tables, FileFor with single paths under a made-up directory.
 */
#include "Vantor/Common/Profiles/ProfileFileName.h"

#include <gtest/gtest.h>

using Vantor::Common::Profiles::ProfileFileName;

TEST(ProfileFileNameTest, PlainNamesAreKeptAndUnsafeOnesRefused) {
  struct Case {
    // A std::string with an explicit length can hold the zero byte of the "nul" case, where a C
    // string would end.
    std::string name;
    bool valid;
  };
  // Several cases mark a border: 100 characters pass and 101 do not, COM1 is reserved but COM10 is
  // not, and Nul.txt is refused although an extension follows the reserved word.
  const std::vector<Case> cases = {
      {"", true},
      {"Bob", true},
      {"Ann Marie", true},
      {"Zoë", true},
      {"玩家一", true},
      {"R2-D2 (2)", true},
      {"a.b", true},
      {"../Bob", false},
      {"a/b", false},
      {"a\\b", false},
      {".", false},
      {"..", false},
      {" Bob", false},
      {"Bob ", false},
      {".Bob", false},
      {"Bob.", false},
      {"tab\there", false},
      {std::string("nul\0l", 5), false},
      {"\x7f", false},
      {"a\xc2\x85z", false},
      {"a<b", false},
      {"a>b", false},
      {"a:b", false},
      {"a\"b", false},
      {"a|b", false},
      {"a?b", false},
      {"a*b", false},
      {"CON", false},
      {"con", false},
      {"Nul.txt", false},
      {"COM1", false},
      {"lpt9", false},
      {"COM\xc2\xb9", false},
      {"CONOUT$", false},
      {"Console", true},
      {"COM10", true},
      {"\xc3\x28", false},
      {std::string(100, 'x'), true},
      {std::string(101, 'x'), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ProfileFileName::IsValid(c.name), c.valid) << "\"" << c.name << "\": " << ProfileFileName::Problem(c.name);
  }
}

TEST(ProfileFileNameTest, FileStaysInTheProfilesDirectoryUnderItsOwnName) {
  const std::filesystem::path dir = "/data/profiles";
  EXPECT_EQ(ProfileFileName::FileFor(dir, "Bob"), dir / "Bob.profile");
  // The empty name is valid and leaves only the extension.
  EXPECT_EQ(ProfileFileName::FileFor(dir, ""), dir / ".profile");
  EXPECT_TRUE(ProfileFileName::FileFor(dir, "../etc/passwd").empty());
  // Refusal shows as an empty path. Joining "/abs" with operator/ would drop the directory
  // altogether, so absolute names must be caught first.
  EXPECT_TRUE(ProfileFileName::FileFor(dir, "/abs").empty());
}

TEST(ProfileFileNameTest, NamesThatOneFileWouldHoldCompareEqual) {
  struct Case {
    std::string a;
    std::string b;
    bool same;
  };
  // Equality goes beyond letter case: ß equals SS, and a letter with a combining mark equals its
  // single-character form.
  const std::vector<Case> cases = {
      {"Ann", "ANN", true},
      {"Ann", "aNn", true},
      {"Straße", "STRASSE", true},
      {"\xc3\x85sa", "A\xcc\x8asa", true},  // precomposed and decomposed ring
      {"\xef\xac\x81ve", "five", true},      // the fi ligature
      {"ΣΊΣΥΦΟΣ", "σίσυφος", true},
      {"Ann", "Anne", false},
      {"Bob", "Rob", false},
      {"i", "\xc4\xb1", false},  // dotless i is its own letter, whatever the locale
  };
  for (const Case& c : cases) EXPECT_EQ(ProfileFileName::SameFile(c.a, c.b), c.same) << c.a << " / " << c.b;
}
