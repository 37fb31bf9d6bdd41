#pragma once

namespace Vantor::Common {

// Switches the diagnostics on (timing overlay, debug window, cheat keys, frame counter, screenshot
// key). Set at start-up when the cheat marker file is present in the streaming-assets folder.
class Cheats {
 public:
  static bool Enabled();
  static void SetEnabled(bool enabled);
};

}  // namespace Vantor::Common
