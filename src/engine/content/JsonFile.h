#pragma once

#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class ContentErrors;

// Reading content JSON: comments are allowed; a syntax error is reported with its line and column,
// and a key written twice in one object is an error (it would silently drop a value). A number
// too large for a double, nesting past JsonParser::MaxDepth and a file past MaxBytes are errors too.
class JsonFile {
 public:
  // The largest shipped content file is a few hundred KiB; a file far larger is a mistake or hostile.
  static constexpr std::size_t MaxBytes = 16 * 1024 * 1024;
  // `name` is how errors name the file ("content/scenes/Level1.json").
  static std::optional<nlohmann::json> Read(const std::filesystem::path& path, const std::string& name,
                                            ContentErrors& errors);
  static std::optional<nlohmann::json> Parse(std::string_view text, const std::string& name, ContentErrors& errors);
};

}  // namespace engine
