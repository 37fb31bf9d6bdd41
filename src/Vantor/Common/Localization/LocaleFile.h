#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Vantor::Common::Localization {

// A language's strings file, "locale.csv": one `key;text` a line, read as UTF-8.
//
// Lines end at CR LF, LF or CR; a leading byte-order mark is dropped. Each line is split at every
// semicolon: a line with no semicolon or with an empty key is skipped; otherwise the first part
// is the key and the second the text, both exactly as written (no trimming, no quoting), and what
// follows a second semicolon is dropped. A repeated key keeps its first text and is listed in
// Duplicates(), once for every repetition.
class LocaleFile {
 public:
  struct Duplicate {
    std::string key;
    int line = 0;  // counted from 1
  };

  static LocaleFile Parse(std::string_view text);

  const std::unordered_map<std::string, std::string>& Strings() const { return _strings; }
  std::unordered_map<std::string, std::string> TakeStrings() { return std::move(_strings); }
  const std::vector<Duplicate>& Duplicates() const { return _duplicates; }
  // The log line for the repeated keys: "Duplicates found: title; note; "; empty when none.
  std::string DuplicatesMessage() const;

 private:
  std::unordered_map<std::string, std::string> _strings;
  std::vector<Duplicate> _duplicates;
};

}  // namespace Vantor::Common::Localization
