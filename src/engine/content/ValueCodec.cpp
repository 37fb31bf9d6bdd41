/*
 * Reads the basic field types from JSON: scalars, strings, vectors, colours and rectangles. Each
 * Read reports a mismatch through `where` and assigns `out` only once the whole value has passed,
 * so a failed read leaves the earlier value in place. Types made of several numbers go through
 * ReadNumbers with a local float array, whose starting contents decide what an omitted optional
 * number becomes.
 */
#include "engine/content/ValueCodec.h"

#include <climits>
#include <cmath>
#include <initializer_list>

namespace engine {
namespace {
// Numbers given as an array ([x, y]) or an object ({"x": 1, "y": 2}); the first `required` names
// must be given, the others keep the value in `out`.
bool ReadNumbers(const nlohmann::json& json, std::initializer_list<const char*> names, size_t required, float* out,
                 const ReadContext& where, const char* expected) {
  if (json.is_array()) {
    if (json.size() < required || json.size() > names.size()) {
      where.Error(std::string("expected ") + expected + ", found an array of " + std::to_string(json.size()));
      return false;
    }
    // A separate pass checks the elements before anything is written, so [1, "a"] leaves `out`
    // untouched. It stops at the first element that is not a number.
    for (size_t i = 0; i < json.size(); ++i) {
      if (!json[i].is_number()) {
        where.At(i).WrongType("a number", json[i]);
        return false;
      }
    }
    for (size_t i = 0; i < json.size(); ++i) out[i] = json[i].get<float>();
    return true;
  }
  if (json.is_object()) {
    // The object form gathers its errors instead of stopping: for a Vector2, {"x": "a", "w": 1}
    // reports the wrong type of x, the unknown w and the missing y together.
    bool ok = true;
    for (auto it = json.begin(); it != json.end(); ++it) {
      bool known = false;
      for (const char* name : names) known = known || it.key() == name;
      if (!known) {
        where.At(it.key()).Error("unknown field \"" + it.key() + "\"");
        ok = false;
      } else if (!it.value().is_number()) {
        where.At(it.key()).WrongType("a number", it.value());
        ok = false;
      }
    }
    size_t index = 0;
    for (const char* name : names) {
      // Only presence is tested here; a required key with a value of the wrong type was reported
      // by the loop above and is not also called missing.
      if (index < required && !json.contains(name)) {
        where.Error(std::string("missing field \"") + name + "\"");
        ok = false;
      }
      ++index;
    }
    if (!ok) return false;
    index = 0;
    for (const char* name : names) {
      // The contains test keeps the default for an omitted name, and it is also needed because
      // operator[] on a const JSON object requires the key to exist.
      if (json.contains(name)) out[index] = json[name].get<float>();
      ++index;
    }
    return true;
  }
  where.WrongType(expected, json);
  return false;
}

// Accepts either letter case and returns -1 for any other character, so callers must test the
// result before using it.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

void ValueCodec<bool>::Read(const nlohmann::json& json, bool& out, const ReadContext& where) {
  if (json.is_boolean()) {
    out = json.get<bool>();
  } else {
    where.WrongType("true or false", json);
  }
}
std::string ValueCodec<bool>::Kind() { return "bool"; }

void ValueCodec<int>::Read(const nlohmann::json& json, int& out, const ReadContext& where) {
  // Unsigned comes first because is_number_integer is true for unsigned values too, and a huge one
  // could turn negative as long long. A value such as 3000000000 fails the range test and falls
  // through to the error at the end.
  if (json.is_number_unsigned()) {
    const auto value = json.get<unsigned long long>();
    if (value <= static_cast<unsigned long long>(INT_MAX)) {
      out = static_cast<int>(value);
      return;
    }
  } else if (json.is_number_integer()) {
    const auto value = json.get<long long>();
    if (value >= INT_MIN && value <= INT_MAX) {
      out = static_cast<int>(value);
      return;
    }
  } else if (json.is_number_float()) {
    const double value = json.get<double>();
    // A float is accepted when it has no fraction: 3.0 reads as 3, 3.5 is an error. The range test
    // must precede the cast, since converting an out-of-range double to int is undefined.
    if (std::floor(value) == value && value >= INT_MIN && value <= INT_MAX) {
      out = static_cast<int>(value);
      return;
    }
  } else {
    where.WrongType("a whole number", json);
    return;
  }
  where.Error("expected a 32-bit whole number, found " + json.dump());
}
std::string ValueCodec<int>::Kind() { return "int"; }

void ValueCodec<float>::Read(const nlohmann::json& json, float& out, const ReadContext& where) {
  // Whole numbers pass as well, so 2 reads as 2.0f.
  if (json.is_number()) {
    out = json.get<float>();
  } else {
    where.WrongType("a number", json);
  }
}
std::string ValueCodec<float>::Kind() { return "float"; }

void ValueCodec<double>::Read(const nlohmann::json& json, double& out, const ReadContext& where) {
  if (json.is_number()) {
    out = json.get<double>();
  } else {
    where.WrongType("a number", json);
  }
}
std::string ValueCodec<double>::Kind() { return "double"; }

void ValueCodec<std::string>::Read(const nlohmann::json& json, std::string& out, const ReadContext& where) {
  if (json.is_string()) {
    out = json.get<std::string>();
  } else {
    where.WrongType("a string", json);
  }
}
std::string ValueCodec<std::string>::Kind() { return "string"; }

void ValueCodec<Vector2>::Read(const nlohmann::json& json, Vector2& out, const ReadContext& where) {
  float values[2] = {out.x, out.y};
  if (ReadNumbers(json, {"x", "y"}, 2, values, where, "[x, y]")) out = {values[0], values[1]};
}
std::string ValueCodec<Vector2>::Kind() { return "Vector2 [x, y]"; }

void ValueCodec<Vector3>::Read(const nlohmann::json& json, Vector3& out, const ReadContext& where) {
  // Only x and y are required; starting from `out` means [1, 2] changes those two and keeps the
  // current z.
  float values[3] = {out.x, out.y, out.z};
  if (ReadNumbers(json, {"x", "y", "z"}, 2, values, where, "[x, y] or [x, y, z]")) {
    out = {values[0], values[1], values[2]};
  }
}
std::string ValueCodec<Vector3>::Kind() { return "Vector3 [x, y, z]"; }

void ValueCodec<Color>::Read(const nlohmann::json& json, Color& out, const ReadContext& where) {
  if (json.is_string()) {
    const std::string text = json.get<std::string>();
    // Seven characters are "#" with three hex pairs, nine add a pair for alpha. Any other length
    // is an error, so the short "#RGB" form is refused.
    if ((text.size() == 7 || text.size() == 9) && text[0] == '#') {
      // Alpha starts at 1, so a colour without a fourth pair is opaque.
      float parts[4] = {0.0f, 0.0f, 0.0f, 1.0f};
      bool ok = true;
      // Pair i sits at characters 1 + 2i and 2 + 2i, giving three rounds for seven characters and
      // four for nine. "#FF8000" becomes 1, 128/255 (about 0.502), 0 and alpha 1.
      for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const int high = HexDigit(text[1 + i * 2]);
        const int low = HexDigit(text[2 + i * 2]);
        ok = ok && high >= 0 && low >= 0;
        // A bad digit still yields a number here, but `ok` is then false and the parts are
        // dropped.
        parts[i] = static_cast<float>(high * 16 + low) / 255.0f;
      }
      if (ok) {
        out = {parts[0], parts[1], parts[2], parts[3]};
        return;
      }
    }
    where.Error("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + text + "\"");
    return;
  }
  // Unlike Vector3's z, an omitted alpha does not keep the current value: it becomes 1. Array and
  // object components are taken as given, with no clamping to 0..1.
  float values[4] = {out.r, out.g, out.b, 1.0f};
  if (ReadNumbers(json, {"r", "g", "b", "a"}, 3, values, where, "[r, g, b] or [r, g, b, a]")) {
    out = {values[0], values[1], values[2], values[3]};
  }
}
std::string ValueCodec<Color>::Kind() { return "Color [r, g, b, a] or \"#RRGGBBAA\""; }

void ValueCodec<Rect>::Read(const nlohmann::json& json, Rect& out, const ReadContext& where) {
  // All four numbers are required, so these zeros never reach `out`.
  float values[4] = {0, 0, 0, 0};
  if (ReadNumbers(json, {"x", "y", "width", "height"}, 4, values, where, "[x, y, width, height]")) {
    // Zero width or height is allowed; only negative sizes are refused, before `out` is changed.
    if (values[2] < 0 || values[3] < 0) {
      where.Error("a rectangle's width and height cannot be negative");
      return;
    }
    out = {values[0], values[1], values[2], values[3]};
  }
}
std::string ValueCodec<Rect>::Kind() { return "Rect [x, y, width, height]"; }

}  // namespace engine
