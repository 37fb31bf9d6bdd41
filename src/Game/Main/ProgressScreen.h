#pragma once

#include "engine/Callbacks.h"

namespace Main {

// What the menu screens know of the progress screen shown while scenes switch: whether it is on
// screen, and its notice once it has finished and gone. The progress screen reports both; while
// none is running it is never visible.
class ProgressScreen {
 public:
  static bool Visible();
  static void SetVisible(bool visible);
  // Raised when the progress screen has finished.
  static engine::Callbacks<>& Closed();
};

}  // namespace Main
