// libFuzzer target: arbitrary bytes as a headless input script. Parsing never throws; a script it
// accepts applies to the input state frame by frame without fault.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/backend/headless/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> errors;
  auto script = engine::InputScript::Parse(text, "script.json", errors);
  if (script.has_value() == !errors.empty()) std::abort();
  if (!script) return 0;
  engine::InputState input;
  long long frames = 0;
  // Only the frames that hold steps (and the one after each) matter.
  for (const auto& step : script->Steps()) {
    for (long long frame = step.frame; frame <= step.frame + 1 && frames < 4096; ++frame, ++frames) {
      input.BeginFrame();
      script->Apply(input, frame);
    }
  }
  return 0;
}
