#pragma once

#include <string_view>

namespace Vantor::Common {

// Switches the diagnostics on (timing overlay, debug window, cheat keys, frame counter, screenshot
// key). Off by default; on when the cheat marker file is present in the streaming-assets folder.
// This is the one place the setting is read: everything that depends on it asks Enabled().
class Cheats {
 public:
  static constexpr std::string_view DefaultMarkerFile = "cheats.enabled";

  static bool Enabled();
  static void SetEnabled(bool enabled);
  // Switches the diagnostics on when `markerFile`, a plain file name (no folder part, no way up),
  // exists in the streaming-assets folder; never switches them off. Answers Enabled().
  static bool EnableWhenMarked(std::string_view markerFile = DefaultMarkerFile);
};

}  // namespace Vantor::Common
