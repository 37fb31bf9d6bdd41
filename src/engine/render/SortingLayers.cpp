/*
 * Supplies the ordered layer names and turns a name into its drawing position. NameList picks the
 * source: names set by SetNames win, then the current project's non-empty list, then a lone
 * "Default". The lookups by name alone copy that list on each call, so code resolving many names
 * should fetch it once and pass it in.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>

#include "engine/content/ContentDatabase.h"

namespace engine {
namespace {
std::vector<std::string>& Override() {
  static std::vector<std::string> names;
  return names;
}
}  // namespace

std::vector<std::string> SortingLayers::Names() { return NameList(); }

const std::vector<std::string>& SortingLayers::NameList() {
  if (!Override().empty()) return Override();
  if (const ContentDatabase* database = ContentDatabase::Current()) {
    const auto& layers = database->GetProject().SortingLayers();
    if (!layers.empty()) return layers;
  }
  static const std::vector<std::string> fallback{"Default"};
  return fallback;
}

void SortingLayers::SetNames(std::vector<std::string> names) { Override() = std::move(names); }

bool SortingLayers::Exists(const std::string& name) {
  const auto names = Names();
  return std::find(names.begin(), names.end(), name) != names.end();
}

int SortingLayers::IndexOf(const std::string& name) { return IndexOf(Names(), name); }

int SortingLayers::IndexOf(const std::vector<std::string>& names, const std::string& name) {
  auto it = std::find(names.begin(), names.end(), name);
  // With the layers Back, Default, Front, the name Front gives 2 and an unknown name gives 1.
  if (it == names.end()) it = std::find(names.begin(), names.end(), std::string("Default"));
  // A project without "Default" draws strangers first.
  return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

}  // namespace engine
