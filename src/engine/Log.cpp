/*
 * Records each log call in one process-wide LogState and, unless quiet is set, passes the text on
 * to spdlog. The state is updated before the quiet test, so the counters and last texts do not
 * depend on printing.
 */
#include "engine/Log.h"

#include <spdlog/spdlog.h>

namespace engine {
namespace {
struct LogState {
  bool quiet = false;
  int errors = 0;
  int warnings = 0;
  std::string lastError;
  std::string lastWarning;
  std::string lastMessage;
};
// The static inside the function is built on first use, so logging also works from the
// initializers of other static objects.
LogState& CurrentLogState() {
  static LogState state;
  return state;
}
}  // namespace

void Log::Message(std::string_view text) {
  CurrentLogState().lastMessage = std::string(text);
  // Passing the text as an argument to "{}" keeps braces inside it from being read as format
  // fields.
  if (!CurrentLogState().quiet) spdlog::info("{}", text);
}

void Log::Warning(std::string_view text) {
  ++CurrentLogState().warnings;
  CurrentLogState().lastWarning = std::string(text);
  if (!CurrentLogState().quiet) spdlog::warn("{}", text);
}

void Log::Error(std::string_view text) {
  ++CurrentLogState().errors;
  CurrentLogState().lastError = std::string(text);
  if (!CurrentLogState().quiet) spdlog::error("{}", text);
}

void Log::SetQuiet(bool quiet) { CurrentLogState().quiet = quiet; }
int Log::ErrorCount() { return CurrentLogState().errors; }
int Log::WarningCount() { return CurrentLogState().warnings; }
const std::string& Log::LastError() { return CurrentLogState().lastError; }
const std::string& Log::LastWarning() { return CurrentLogState().lastWarning; }
const std::string& Log::LastMessage() { return CurrentLogState().lastMessage; }
// Leaves the quiet flag as it was.
void Log::ResetCounters() {
  CurrentLogState().errors = 0;
  CurrentLogState().warnings = 0;
  CurrentLogState().lastError.clear();
  CurrentLogState().lastWarning.clear();
  CurrentLogState().lastMessage.clear();
}

}  // namespace engine
