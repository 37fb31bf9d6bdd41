#include "engine/content/JsonParser.h"

#include <utility>

#include "engine/content/ContentErrors.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// Builds the value from the parser's events. Each open array or object is one frame holding a
// pointer to its value and the key (or index) being filled, so memory stays linear in the input
// however deep it nests; the place of a repeated key is spelled out only when one is found.
class JsonParserBuilder {
 public:
  explicit JsonParserBuilder(JsonParser::Outcome& outcome) : _outcome(outcome) {}

  bool null() { return Put(Json(nullptr)); }
  bool boolean(bool value) { return Put(Json(value)); }
  bool number_integer(Json::number_integer_t value) { return Put(Json(value)); }
  bool number_unsigned(Json::number_unsigned_t value) { return Put(Json(value)); }
  bool number_float(Json::number_float_t value, const Json::string_t&) { return Put(Json(value)); }
  bool string(Json::string_t& value) { return Put(Json(std::move(value))); }
  bool binary(Json::binary_t& value) { return Put(Json::binary(std::move(value))); }

  bool start_object(std::size_t) { return Open(Json::object(), false); }
  bool start_array(std::size_t) { return Open(Json::array(), true); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }

  bool key(Json::string_t& name) {
    Frame& frame = _frames.back();
    // A file of nothing but repeats would otherwise cost a pointer each; the first ones name the fault.
    if (frame.value->contains(name) && _outcome.duplicates.size() < JsonParser::MaxDuplicatesNamed) {
      _outcome.duplicates.push_back({PointerTo(_frames.size()), name});
    }
    frame.key = std::move(name);
    return true;
  }

  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error) {
    Fail(position, Reason(error.what()));
    return false;
  }

  Json& Root() { return _root; }
  std::size_t Position() const { return _position; }
  void SetPosition(std::size_t position) { _position = position; }

 private:
  struct Frame {
    Json* value;
    bool array;
    std::string key;
  };

  // Where the next value goes: the root, the open array's end or the open object's current key.
  Json* Slot() {
    if (_frames.empty()) return &_root;
    Frame& frame = _frames.back();
    if (frame.array) {
      frame.value->push_back(nullptr);
      return &frame.value->back();
    }
    return &(*frame.value)[frame.key];
  }
  bool Put(Json value) {
    *Slot() = std::move(value);
    return true;
  }
  bool Open(Json value, bool array) {
    if (_frames.size() >= JsonParser::MaxDepth) {
      _tooDeep = true;
      return false;
    }
    Json* slot = Slot();
    *slot = std::move(value);
    _frames.push_back({slot, array, {}});
    return true;
  }
  bool Close() {
    _frames.pop_back();
    return true;
  }

  // The pointer of the first `depth` open frames.
  std::string PointerTo(std::size_t depth) const {
    std::string pointer;
    for (std::size_t i = 0; i + 1 < depth; ++i) {
      const Frame& frame = _frames[i];
      pointer += '/';
      pointer += frame.array ? std::to_string(frame.value->size() - 1) : ContentErrors::EscapePointerKey(frame.key);
    }
    return pointer;
  }

  void Fail(std::size_t position, std::string message) {
    if (_outcome.failure) return;
    _position = position;
    _outcome.failure = JsonParser::Failure{0, 0, std::move(message)};
  }

  // "[json.exception.parse_error.101] parse error at line 3, column 14: syntax error ..." →
  // "syntax error ..."; "[json.exception.out_of_range.406] number overflow parsing '1e999'" →
  // "number overflow parsing '1e999'".
  static std::string Reason(const std::string& what) {
    std::size_t start = what.find("] ");
    start = start == std::string::npos ? 0 : start + 2;
    if (const std::size_t column = what.find("column ", start); column != std::string::npos) {
      if (const std::size_t colon = what.find(": ", column); colon != std::string::npos) return what.substr(colon + 2);
    }
    return what.substr(start);
  }

 public:
  bool TooDeep() const { return _tooDeep; }

 private:
  JsonParser::Outcome& _outcome;
  Json _root;
  std::vector<Frame> _frames;
  std::size_t _position = 0;
  bool _tooDeep = false;
};

void JsonParserPlace(std::string_view text, std::size_t position, JsonParser::Failure& failure) {
  failure.line = 1;
  failure.column = 1;
  const std::size_t end = std::min(position > 0 ? position - 1 : 0, text.size());
  for (std::size_t i = 0; i < end; ++i) {
    if (text[i] == '\n') {
      ++failure.line;
      failure.column = 1;
    } else {
      ++failure.column;
    }
  }
}

// Where the parser stood when the builder refused to go deeper: the opening bracket past the cap.
std::size_t JsonParserDeepPosition(std::string_view text) {
  std::size_t depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > JsonParser::MaxDepth) return i + 1;
    } else if (c == ']' || c == '}') {
      if (depth > 0) --depth;
    }
  }
  return text.size();
}

}  // namespace

JsonParser::Outcome JsonParser::Parse(std::string_view text) {
  Outcome outcome;
  JsonParserBuilder builder(outcome);
  const bool done = Json::sax_parse(text.begin(), text.end(), &builder, Json::input_format_t::json, true, true);
  if (builder.TooDeep()) {
    outcome.failure = Failure{0, 0, "nested deeper than " + std::to_string(MaxDepth) + " levels"};
    builder.SetPosition(JsonParserDeepPosition(text));
  }
  if (!done && !outcome.failure) outcome.failure = Failure{0, 0, "invalid JSON"};
  if (outcome.failure) {
    JsonParserPlace(text, builder.Position(), *outcome.failure);
    outcome.duplicates.clear();
    return outcome;
  }
  outcome.value = std::move(builder.Root());
  return outcome;
}

}  // namespace engine
