#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// What the header of a sound file says, read without an audio device: WAV (PCM, float or
// extensible; the length from the data chunk) and Ogg (Vorbis or Opus; the length from the last
// page's granule position).
struct AudioFileInfo {
  std::string format;  // "wav", "vorbis", "opus"
  int sampleRate = 0;
  int channels = 0;
  double length = 0.0;  // seconds

  // Null with a reason in `error` when the file is missing, unreadable or of another kind.
  static std::optional<AudioFileInfo> Read(const std::filesystem::path& path, std::string& error);
};

}  // namespace engine
