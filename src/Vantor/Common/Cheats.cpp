/*
 * Keeps one flag for the whole process, false until SetEnabled turns it on.
 */
#include "Vantor/Common/Cheats.h"

namespace Vantor::Common {

namespace {
bool& Flag() {
  static bool enabled = false;
  return enabled;
}
}  // namespace

bool Cheats::Enabled() { return Flag(); }
void Cheats::SetEnabled(bool enabled) { Flag() = enabled; }

}  // namespace Vantor::Common
