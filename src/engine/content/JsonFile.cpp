/*
 * Reads JSON text into a value and reports failures with a place a person can find. Read loads the
 * file and passes its text to Parse, which runs the parser with DuplicateKeyFinder as its
 * callback. Repeated keys get a JSON pointer, syntax errors a line and column.
 */
#include "engine/content/JsonFile.h"

#include <set>
#include <vector>

#include "engine/Files.h"
#include "engine/content/ContentErrors.h"

namespace engine {
namespace {
// Follows the parser through nested objects and arrays to name the place of a repeated key.
class DuplicateKeyFinder {
 public:
  DuplicateKeyFinder(const std::string& name, ContentErrors& errors) : _name(name), _errors(errors) {}

  // The parser accepts a repeated key silently, so it is caught here. In {"a":[{"b":1,"b":2}]} the
  // frames get the pointers "", "/a" and "/a/0", and the second "b" is reported at "/a/0".
  bool operator()(int, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
    using Event = nlohmann::json::parse_event_t;
    switch (event) {
      case Event::object_start:
      case Event::array_start:
        // ChildPointer() is evaluated before the push, while the parent is still the last frame.
        _frames.push_back({event == Event::array_start, 0, {}, {}, ChildPointer()});
        break;
      case Event::object_end:
      case Event::array_end:
        // The pop comes first so that the finished container counts as an element of its parent.
        if (!_frames.empty()) _frames.pop_back();
        CountElement();
        break;
      case Event::key:
        if (!_frames.empty()) {
          Frame& frame = _frames.back();
          frame.key = parsed.get<std::string>();
          if (!frame.keys.insert(frame.key).second) {
            _errors.Add(_name, frame.pointer, "the key \"" + frame.key + "\" is written twice");
          }
        }
        break;
      case Event::value:
        CountElement();
        break;
    }
    // Returning false would make the parser discard the value.
    return true;
  }

 private:
  // One open object or array. `count` is the index of the current element in an array; `key` and
  // `keys` serve objects.
  struct Frame {
    bool array;
    size_t count;
    std::string key;
    std::set<std::string> keys;
    std::string pointer;
  };
  std::string ChildPointer() const {
    if (_frames.empty()) return "";
    const Frame& parent = _frames.back();
    return parent.pointer + "/" +
           (parent.array ? std::to_string(parent.count) : ContentErrors::EscapePointerKey(parent.key));
  }
  void CountElement() {
    if (!_frames.empty() && _frames.back().array) ++_frames.back().count;
  }

  // Held by reference, so the name must outlive the finder.
  const std::string& _name;
  ContentErrors& _errors;
  std::vector<Frame> _frames;
};

std::string SyntaxMessage(const std::string& what) {
  // "[json.exception.parse_error.101] parse error at line 3, column 14: syntax error ..." → "syntax error ..."
  auto column = what.find("column ");
  if (column != std::string::npos) {
    auto colon = what.find(": ", column);
    if (colon != std::string::npos) return what.substr(colon + 2);
  }
  return what;
}
}  // namespace

std::optional<nlohmann::json> JsonFile::Read(const std::filesystem::path& path, const std::string& name,
                                             ContentErrors& errors) {
  std::error_code error;
  // Tested apart from reading so that a missing file and an unreadable one get different messages.
  if (!std::filesystem::is_regular_file(path, error)) {
    errors.Add(name, "", "file not found");
    return std::nullopt;
  }
  auto text = Files::ReadAll(path);
  if (!text) {
    errors.Add(name, "", "cannot read the file");
    return std::nullopt;
  }
  return Parse(*text, name, errors);
}

std::optional<nlohmann::json> JsonFile::Parse(std::string_view text, const std::string& name, ContentErrors& errors) {
  // The parser calls the finder even for input it rejects later; keep its findings only for good input.
  ContentErrors duplicates;
  DuplicateKeyFinder finder(name, duplicates);
  try {
    // std::ref makes the parser use this finder, not a copy. The two flags turn on exceptions,
    // which the catch below relies on, and let the text contain comments.
    nlohmann::json json = nlohmann::json::parse(text.begin(), text.end(), std::ref(finder), true, true);
    errors.Append(duplicates);
    return json;
  } catch (const nlohmann::json::parse_error& e) {
    size_t line = 1;
    size_t column = 1;
    const size_t end = std::min(e.byte > 0 ? e.byte - 1 : 0, text.size());
    for (size_t i = 0; i < end; ++i) {
      if (text[i] == '\n') {
        ++line;
        column = 1;
      } else {
        ++column;
      }
    }
    // The position becomes part of the file name, as in "a.json:2:2", because text that failed to
    // parse has no JSON pointer.
    errors.Add(name + ":" + std::to_string(line) + ":" + std::to_string(column), "",
               "invalid JSON: " + SyntaxMessage(e.what()));
    return std::nullopt;
  }
}

}  // namespace engine
