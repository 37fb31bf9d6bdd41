/*
 * Checks how locale text made of key;text lines is parsed into a table and how repeated keys are
 * reported. The case table sends each text through LocaleFile::Parse and compares two results: the
 * strings that were kept and the message that lists the duplicates. A second test reads the
 * duplicate records themselves, because the message names keys but no line numbers.
 */
#include "Vantor/Common/Localization/LocaleFile.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using Vantor::Common::Localization::LocaleFile;

struct Case {
  const char* name;
  std::string text;
  std::map<std::string, std::string> strings;
  std::string duplicates;  // the log line
};

// Copying into a std::map makes the comparison independent of the order in which Strings() yields
// its entries.
std::map<std::string, std::string> Sorted(const LocaleFile& file) {
  return {file.Strings().begin(), file.Strings().end()};
}

TEST(LocaleFileTest, ParsesLinesAsSpecifiedForEachCase) {
  // A \x escape takes in every hex digit that follows it, so the byte-order mark has to be a
  // literal of its own where a key such as "b" comes next.
  const std::vector<Case> cases = {
      {"lines end at LF", "a;1\nb;2\n", {{"a", "1"}, {"b", "2"}}, ""},
      {"lines end at CR LF", "a;1\r\nb;2\r\n", {{"a", "1"}, {"b", "2"}}, ""},
      {"lines end at CR", "a;1\rb;2\r", {{"a", "1"}, {"b", "2"}}, ""},
      {"line ends mixed, no end at the last", "a;1\r\nb;2\rc;3\nd;4", {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}}, ""},
      {"CR CR is an empty line between", "a;1\r\rb;2", {{"a", "1"}, {"b", "2"}}, ""},
      {"a line without a semicolon is skipped", "broken\na;1", {{"a", "1"}}, ""},
      {"blank lines are skipped", "\n\r\n\na;1\n\n", {{"a", "1"}}, ""},
      {"a line beginning with a semicolon is skipped", ";orphan\na;1", {{"a", "1"}}, ""},
      {"a second semicolon ends the text", "note;a;b", {{"note", "a"}}, ""},
      {"an empty text is a text", "a;\nb;;x", {{"a", ""}, {"b", ""}}, ""},
      {"keys and texts are kept as written", " a ; spaced \"quoted\" \t", {{" a ", " spaced \"quoted\" \t"}}, ""},
      {"keys are case-sensitive", "Title;A\ntitle;b", {{"Title", "A"}, {"title", "b"}}, ""},
      {"backslash-n stays two characters in the table", "a;one\\ntwo", {{"a", "one\\ntwo"}}, ""},
      {"UTF-8 texts pass through", "a;Grüße, 你好", {{"a", "Grüße, 你好"}}, ""},
      {"a leading byte-order mark is dropped", "\xEF\xBB\xBF" "title;Hello", {{"title", "Hello"}}, ""},
      {"a byte-order mark elsewhere is part of the key", "a;1\n\xEF\xBB\xBF" "b;2", {{"a", "1"}, {"\xEF\xBB\xBF" "b", "2"}}, ""},
      {"a repeated key keeps its first text", "a;1\na;2", {{"a", "1"}}, "Duplicates found: a; "},
      {"each repetition is listed", "a;1\nb;1\na;2\nb;2\na;3", {{"a", "1"}, {"b", "1"}}, "Duplicates found: a; b; a; "},
      {"the five-line example", "title;Hello\ntitle;Again\nnote;a;b\nbroken\n", {{"title", "Hello"}, {"note", "a"}},
       "Duplicates found: title; "},
      {"an empty file", "", {}, ""},
  };
  // EXPECT lets the remaining cases run after a failure, and the streamed name tells which case it
  // was.
  for (const Case& c : cases) {
    const LocaleFile file = LocaleFile::Parse(c.text);
    EXPECT_EQ(Sorted(file), c.strings) << c.name;
    EXPECT_EQ(file.DuplicatesMessage(), c.duplicates) << c.name;
  }
}

TEST(LocaleFileTest, DuplicatesKnowTheirLine) {
  const LocaleFile file = LocaleFile::Parse("\xEF\xBB\xBF" "a;1\r\n\r\nb;2\r\na;3\rb;4");
  // A wrong count ends the test here, before the indexing below could run past the end.
  ASSERT_EQ(file.Duplicates().size(), 2u);
  EXPECT_EQ(file.Duplicates()[0].key, "a");
  EXPECT_EQ(file.Duplicates()[0].line, 4);
  EXPECT_EQ(file.Duplicates()[1].key, "b");
  EXPECT_EQ(file.Duplicates()[1].line, 5);
}

}  // namespace
