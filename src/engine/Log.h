#pragma once

#include <string>
#include <string_view>

namespace engine {

// The engine's log: message, warning and error, nothing finer. Backed by spdlog.
class Log {
 public:
  static void Message(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);

  // Quiet mode keeps the counters and the last lines but prints nothing (tests).
  static void SetQuiet(bool quiet);
  static int ErrorCount();
  static int WarningCount();
  static const std::string& LastError();
  static const std::string& LastWarning();
  static const std::string& LastMessage();
  static void ResetCounters();
};

}  // namespace engine
