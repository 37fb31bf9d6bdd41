#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// Checks a content folder whole: project.json, every asset record, every template (each built once)
// and every scene of the project (each built), in a world of its own where no hook runs. Returns
// every error, one a line ("content/scenes/Level1.json#/objects/3/components/0: unknown field
// \"sise\""), each once; empty when the content is sound. Mistakes in the registered types
// themselves are reported too, and what the registered content checks find (ContentCheck.h).
std::vector<std::string> ValidateContent(const std::filesystem::path& directory);

}  // namespace engine
