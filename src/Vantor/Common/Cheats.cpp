#include "Vantor/Common/Cheats.h"

#include <string>

#include "engine/Files.h"
#include "engine/Paths.h"

namespace Vantor::Common {

namespace {
bool& Flag() {
  static bool enabled = false;
  return enabled;
}

// A file of the folder itself: no folder part, no way up, no drive or root.
bool CheatsPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return name.find_first_of("/\\:") == std::string_view::npos;
}
}  // namespace

bool Cheats::Enabled() { return Flag(); }
void Cheats::SetEnabled(bool enabled) { Flag() = enabled; }

bool Cheats::EnableWhenMarked(std::string_view markerFile) {
  if (CheatsPlainFileName(markerFile) &&
      engine::Files::Exists(engine::Paths::StreamingAssets() / std::string(markerFile))) {
    SetEnabled(true);
  }
  return Enabled();
}

}  // namespace Vantor::Common
