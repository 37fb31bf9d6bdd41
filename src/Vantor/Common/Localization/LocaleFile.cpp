/*
 * Cuts the text into lines and each line into key and text, working on views and copying only what
 * is stored. Parse moves over the lines and PartAt over the semicolons within one.
 */
#include "Vantor/Common/Localization/LocaleFile.h"

namespace Vantor::Common::Localization {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The part of `line` before the first semicolon at or after `from`, and where the next part starts
// (npos when there is no semicolon left).
std::string_view PartAt(std::string_view line, size_t from, size_t& next) {
  // For "title;Hello;x", from 0 gives "title" and next 6; from 6 gives "Hello" and next 12.
  const size_t semicolon = line.find(';', from);
  next = semicolon == std::string_view::npos ? std::string_view::npos : semicolon + 1;
  return line.substr(from, semicolon == std::string_view::npos ? std::string_view::npos : semicolon - from);
}

}  // namespace

LocaleFile LocaleFile::Parse(std::string_view text) {
  LocaleFile file;
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  int lineNumber = 0;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    ++lineNumber;
    size_t afterKey = 0;
    const std::string_view key = PartAt(line, 0, afterKey);
    // "title;" passes with an empty text, since next is 6, the line's length, and not npos.
    if (afterKey != std::string_view::npos && !key.empty()) {
      size_t afterText = 0;
      const std::string_view value = PartAt(line, afterKey, afterText);
      if (!file._strings.emplace(std::string(key), std::string(value)).second) {
        file._duplicates.push_back({std::string(key), lineNumber});
      }
    }
    // A text ending in a line break comes round once more with an empty line, which is skipped
    // before the loop ends here.
    if (end == text.size()) break;
    // CR LF counts as one break; taken as two, it would throw off the line numbers of duplicates.
    start = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
  }
  return file;
}

std::string LocaleFile::DuplicatesMessage() const {
  if (_duplicates.empty()) return {};
  std::string message = "Duplicates found: ";
  for (const Duplicate& duplicate : _duplicates) message += duplicate.key + "; ";
  return message;
}

}  // namespace Vantor::Common::Localization
