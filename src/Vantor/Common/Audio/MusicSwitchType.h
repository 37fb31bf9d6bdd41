#pragma once

#include <cstdint>

namespace Vantor::Common::Audio {

// How the audio manager goes over to another track: at once, or fading the old one out and the new
// one in.
enum class MusicSwitchType : std::int32_t {
  Immediate = 0,
  Fade = 1,
};

}  // namespace Vantor::Common::Audio
