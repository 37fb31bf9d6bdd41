#pragma once

#include <ostream>

#include "RunOptions.h"

namespace kestra {

// Runs the game in a window, or headless with a report. Returns the process exit status.
int RunGame(const RunOptions& options, std::ostream& out, std::ostream& err);

}  // namespace kestra
