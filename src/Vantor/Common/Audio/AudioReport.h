#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class World;
}

namespace Vantor::Common::Audio {

// What the audio manager plays, in the headless run report under "audio": the music channel
// (music: the clip's asset id or null, musicPlaying, musicVolume: the channel's volume), the player's
// volumes the manager holds (soundVolume, profileMusicVolume), the number of its own effect
// channels (effectChannels) and the clips of those playing now (effectsPlaying). Nothing is written
// when no audio manager runs.
class AudioReport {
 public:
  static void Write(engine::World& world, nlohmann::json& report);
};

}  // namespace Vantor::Common::Audio
