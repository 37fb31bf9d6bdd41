// libFuzzer target: arbitrary bytes as a scene file of a small content folder, checked by the real
// `kestra validate`. Whatever the bytes, validation ends with errors or without; it never throws.
// The JSON reader must also give back what it read: a value it accepts dumps and reads again the same.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>

#include "ValidateCommand.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/content/JsonParser.h"

namespace {

std::filesystem::path& ContentFolder() {
  static std::filesystem::path folder;
  return folder;
}

void ContentFuzzCheck(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetQuiet(true);
  ContentFolder() = std::filesystem::temp_directory_path() / ("kestra-content-fuzz-" + std::to_string(::getpid()));
  std::filesystem::create_directories(ContentFolder() / "scenes");
  engine::Files::WriteAtomic(ContentFolder() / "project.json",
                             R"({"scenes": [{"name": "Fuzz", "file": "scenes/Fuzz.json"}], "tags": ["Gate"]})");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const engine::JsonParser::Outcome outcome = engine::JsonParser::Parse(bytes);
  ContentFuzzCheck(outcome.value.has_value() != outcome.failure.has_value());
  if (outcome.value) {
    const std::string dumped = outcome.value->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    const engine::JsonParser::Outcome again = engine::JsonParser::Parse(dumped);
    // Invalid UTF-8 is replaced on the way out; only valid text must come back unchanged.
    if (dumped == outcome.value->dump(-1, ' ', false, nlohmann::json::error_handler_t::ignore)) {
      ContentFuzzCheck(again.value && *again.value == *outcome.value);
    }
  }
  engine::Files::WriteAtomic(ContentFolder() / "scenes" / "Fuzz.json", bytes);
  std::ostringstream out;
  std::ostringstream err;
  kestra::RunValidate(ContentFolder().string(), out, err);
  return 0;
}
