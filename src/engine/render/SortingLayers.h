#pragma once

#include <string>
#include <vector>

namespace engine {

// The named sorting layers in drawing order (first drawn first): the project's "sortingLayers"
// (content/project.json), or only "Default" when no content is loaded. A name that is not a layer
// is drawn on "Default".
class SortingLayers {
 public:
  static std::vector<std::string> Names();
  // The same list, without a copy: valid until the layers or the content change.
  static const std::vector<std::string>& NameList();
  // Replaces the project's list (tools and tests); an empty list goes back to the project's.
  static void SetNames(std::vector<std::string> names);
  static bool Exists(const std::string& name);
  // The drawing position of a layer; an unknown name takes the position of "Default".
  static int IndexOf(const std::string& name);
  // The same against a list already fetched with Names().
  static int IndexOf(const std::vector<std::string>& names, const std::string& name);
};

}  // namespace engine
