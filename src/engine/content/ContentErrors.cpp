/*
 * Formats each problem as one line of text and keeps the lines in the order they were added.
 */
#include "engine/content/ContentErrors.h"

namespace engine {

void ContentErrors::Add(std::string_view file, std::string_view pointer, std::string_view message) {
  std::string text(file);
  // Add("a.json", "/x/0", "bad") gives "a.json#/x/0: bad"; an empty pointer gives "a.json: bad".
  if (!pointer.empty()) {
    text += '#';
    text += pointer;
  }
  text += ": ";
  text += message;
  _list.push_back(std::move(text));
}

void ContentErrors::Append(const ContentErrors& other) {
  _list.insert(_list.end(), other._list.begin(), other._list.end());
}

std::string ContentErrors::Text() const {
  std::string text;
  for (const auto& line : _list) {
    text += line;
    text += '\n';
  }
  return text;
}

// Works one character at a time, so the '~' of an escape is not escaped again: "a/b~c" becomes
// "a~1b~0c".
std::string ContentErrors::EscapePointerKey(std::string_view key) {
  std::string escaped;
  for (char c : key) {
    if (c == '~') {
      escaped += "~0";
    } else if (c == '/') {
      escaped += "~1";
    } else {
      escaped += c;
    }
  }
  return escaped;
}

}  // namespace engine
