#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Reads JSON text into a value in time and memory linear in the text. Beyond the syntax it
// refuses numbers too large for a double ("1e999") and nesting deeper than MaxDepth (the game's
// own files nest a dozen levels; anything far deeper is hostile and would exhaust the stack of
// whatever walks the tree later). A key written twice in one object is noted with its place;
// the later value is kept. Comments are allowed.
class JsonParser {
 public:
  static constexpr std::size_t MaxDepth = 256;
  static constexpr std::size_t MaxDuplicatesNamed = 100;

  struct Failure {
    std::size_t line = 1;
    std::size_t column = 1;
    std::string message;
  };
  struct DuplicateKey {
    std::string pointer;  // the object holding the key, as a JSON pointer
    std::string key;
  };
  struct Outcome {
    std::optional<nlohmann::json> value;  // empty when `failure` is set
    std::optional<Failure> failure;
    std::vector<DuplicateKey> duplicates;
  };

  static Outcome Parse(std::string_view text);
};

}  // namespace engine
