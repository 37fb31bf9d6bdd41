/*
 * Records each line in state shared by the whole process before spdlog sees it, so the counters
 * and last texts are the same whether or not quiet mode holds back the printing.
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
LogState& State() {
  // Built on first use, so logging also works from the static initializers of other files.
  static LogState state;
  return state;
}
}  // namespace

void Log::Message(std::string_view text) {
  State().lastMessage = std::string(text);
  // The text is passed as an argument, not as the format, so braces in it print as they are.
  if (!State().quiet) spdlog::info("{}", text);
}

void Log::Warning(std::string_view text) {
  ++State().warnings;
  State().lastWarning = std::string(text);
  if (!State().quiet) spdlog::warn("{}", text);
}

void Log::Error(std::string_view text) {
  ++State().errors;
  State().lastError = std::string(text);
  if (!State().quiet) spdlog::error("{}", text);
}

void Log::SetQuiet(bool quiet) { State().quiet = quiet; }
int Log::ErrorCount() { return State().errors; }
int Log::WarningCount() { return State().warnings; }
const std::string& Log::LastError() { return State().lastError; }
const std::string& Log::LastWarning() { return State().lastWarning; }
const std::string& Log::LastMessage() { return State().lastMessage; }
// Leaves quiet mode as it was.
void Log::ResetCounters() {
  State().errors = 0;
  State().warnings = 0;
  State().lastError.clear();
  State().lastWarning.clear();
  State().lastMessage.clear();
}

}  // namespace engine
