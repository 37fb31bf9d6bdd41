/*
 * Checks player names at two moments: as a finished name, where Check returns a verdict against
 * the existing players, and while typing, where Admits decides on one character given the text
 * before it. The typing rule cannot see what follows, so it lets a space or dot through after a
 * letter, and a name that ends in one is caught by Check. The last test plugs Admits into an input
 * field as its filter.
 */
#include "Game/Main/PlayerNameRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/InputField.h"

namespace {

using Main::PlayerNameRules;
using Verdict = Main::PlayerNameRules::Verdict;

struct NameCase {
  std::string name;
  Verdict verdict;
};

class PlayerNameRulesTest : public ::testing::TestWithParam<NameCase> {};

// The players already there: Ann, Bob and a German name with a sharp s.
const std::vector<std::string> kPlayers = {"Ann", "Bob", "Straße"};

TEST_P(PlayerNameRulesTest, NamesAreCheckedAgainstTheStoreAndThePlayers) {
  EXPECT_EQ(PlayerNameRules::Check(GetParam().name, kPlayers), GetParam().verdict) << GetParam().name;
}

// A name of spaces alone is Blank, although a space at either end of other text makes it Unusable.
// Device names such as CON and com1 are refused in either letter case. The name of 101 letters is
// one over the limit of 100, and the bytes FF FE are not valid UTF-8.
INSTANTIATE_TEST_SUITE_P(Names, PlayerNameRulesTest,
                         ::testing::Values(NameCase{"Cid", Verdict::Valid}, NameCase{"Anna Lee", Verdict::Valid},
                                           NameCase{"Zoë", Verdict::Valid}, NameCase{"Ирина", Verdict::Valid},
                                           NameCase{"", Verdict::Blank}, NameCase{"   ", Verdict::Blank},
                                           NameCase{"ann", Verdict::Taken}, NameCase{"ANN", Verdict::Taken},
                                           NameCase{"bOb", Verdict::Taken},
                                           // Case folded without regard to the locale: ß folds to ss.
                                           NameCase{"STRASSE", Verdict::Taken},
                                           // Compatibility forms share a file with their plain letters.
                                           NameCase{"\xEF\xBC\xA1nn", Verdict::Taken},
                                           NameCase{"Ann ", Verdict::Unusable}, NameCase{" Ann", Verdict::Unusable},
                                           NameCase{"Ann.", Verdict::Unusable}, NameCase{"a/b", Verdict::Unusable},
                                           NameCase{"a\\b", Verdict::Unusable}, NameCase{"a:b", Verdict::Unusable},
                                           NameCase{"a*b", Verdict::Unusable}, NameCase{"..", Verdict::Unusable},
                                           NameCase{"CON", Verdict::Unusable}, NameCase{"com1", Verdict::Unusable},
                                           NameCase{"a\tb", Verdict::Unusable},
                                           NameCase{std::string(101, 'x'), Verdict::Unusable},
                                           NameCase{"\xFF\xFE", Verdict::Unusable}));

TEST(PlayerNameFilterTest, TheFieldAdmitsOnlyWhatTheStoreAccepts) {
  struct Typed {
    std::string before;
    std::string character;
    bool admitted;
  };
  // The limit counts UTF-8 bytes, not characters: 99 + 1 = 100 still fits, while 98 plus the three
  // bytes of the euro sign makes 101 and is refused.
  const std::vector<Typed> cases = {
      {"", "A", true},          {"A", " ", true},         {"", " ", false},           {"", ".", false},
      {"A", ".", true},         {"A", "/", false},        {"A", "\\", false},         {"A", "<", false},
      {"A", "?", false},        {"A", "\"", false},       {"A", "|", false},          {"A", "\x7F", false},
      {"A", "\xC2\x85", false}, {"A", "\xC3\xA9", true},  {"A", "\xE2\x82\xAC", true}, {"A", "\x01", false},
      {std::string(99, 'x'), "y", true},                  {std::string(100, 'x'), "y", false},
      {std::string(98, 'x'), "\xE2\x82\xAC", false},
  };
  for (const Typed& c : cases) {
    EXPECT_EQ(PlayerNameRules::Admits(c.before, c.character), c.admitted) << "'" << c.before << "' + '" << c.character << "'";
  }
}

TEST(PlayerNameFilterTest, AnInputFieldWithTheFilterDropsRefusedCharacters) {
  const engine::ui::InputField::CharacterFilter filter = &PlayerNameRules::Admits;
  // The space and the dot are both dropped because the text is still empty when each arrives;
  // later the slash, the angle brackets and the colon go. The length argument of 0 does not cut
  // the result.
  EXPECT_EQ(engine::ui::InputField::Filter("", " .Ann/<Lee>:", engine::ui::CharacterValidation::None, 0, filter), "AnnLee");
  // The same leading space is kept here, since "Ann" already stands before it.
  EXPECT_EQ(engine::ui::InputField::Filter("Ann", " Lee", engine::ui::CharacterValidation::None,
                                           PlayerNameRules::MaxCharacters, filter),
            "Ann Lee");
}

}  // namespace
