// libFuzzer target: arbitrary bytes as the start-up pictures' list, Splash/config.csv. Every
// picture it accepts has a plain file name and a finite duration of at least 0.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "Game/Startup/SplashManager.h"
#include "engine/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetQuiet(true);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const auto& image : Startup::SplashManager::ParseList(text, "Splash/config.csv")) {
    if (image.ImageName.empty() || image.ImageName.find('/') != std::string::npos || image.ImageName == "..") std::abort();
    if (!(std::isfinite(image.Duration) && image.Duration >= 0)) std::abort();
  }
  return 0;
}
