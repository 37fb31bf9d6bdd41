#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class ContentErrors;

// Reading content JSON: comments are allowed; a syntax error is reported with its line and column,
// and a key written twice in one object is an error (it would silently drop a value).
class JsonFile {
 public:
  // `name` is how errors name the file ("content/scenes/Level1.json").
  static std::optional<nlohmann::json> Read(const std::filesystem::path& path, const std::string& name,
                                            ContentErrors& errors);
  static std::optional<nlohmann::json> Parse(std::string_view text, const std::string& name, ContentErrors& errors);
};

}  // namespace engine
