/*
 * Works out a sound file's format, channels, sample rate and length from its bytes without
 * decoding any audio. Read loads the whole file and picks a parser by the leading signature. The
 * WAV parser walks the chunks forward to the data, while the Ogg parser takes the format from the
 * first page and the length from the last one. Failures return null with the reason in the error
 * string.
 */
#include "engine/audio/AudioFileInfo.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace engine {
namespace {
// Both formats store numbers with the low byte first, so the bytes 0x44 0xAC give 0xAC44, which is
// 44100. Building them by shifts works on any host byte order and alignment.
std::uint32_t U16(const unsigned char* p) { return static_cast<std::uint32_t>(p[0] | (p[1] << 8)); }
std::uint32_t U32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint64_t U64(const unsigned char* p) {
  return static_cast<std::uint64_t>(U32(p)) | (static_cast<std::uint64_t>(U32(p + 4)) << 32);
}

std::optional<AudioFileInfo> ReadWav(const std::vector<unsigned char>& data, std::string& error) {
  AudioFileInfo info;
  info.format = "wav";
  std::uint32_t blockAlign = 0;
  bool haveFormat = false;
  // The chunks follow the 12 bytes of RIFF tag, size and WAVE tag, which Read has already checked.
  size_t at = 12;
  while (at + 8 <= data.size()) {
    const unsigned char* chunk = data.data() + at;
    const std::uint32_t size = U32(chunk + 4);
    const size_t body = at + 8;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (size < 16 || body + 16 > data.size()) break;
      const std::uint32_t encoding = U16(data.data() + body);
      if (encoding != 1 && encoding != 3 && encoding != 0xFFFE) {
        error = "WAV encoding " + std::to_string(encoding) + " is not supported (PCM or float only)";
        return std::nullopt;
      }
      info.channels = static_cast<int>(U16(data.data() + body + 2));
      info.sampleRate = static_cast<int>(U32(data.data() + body + 4));
      blockAlign = U16(data.data() + body + 12);
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (!haveFormat || blockAlign == 0 || info.sampleRate <= 0) {
        error = "the WAV file has no usable format chunk before its data";
        return std::nullopt;
      }
      // A data chunk cut short by the end of the file plays what is there.
      const size_t available = std::min<size_t>(size, data.size() - std::min(body, data.size()));
      // The integer division drops an incomplete last block. With 4-byte blocks at 44100 Hz,
      // 176402 bytes make 44100 whole blocks, so the length is 1 second.
      info.length = static_cast<double>(available / blockAlign) / info.sampleRate;
      return info;
    }
    // RIFF pads odd-sized chunks to an even length without counting the pad byte. A chunk at 12
    // with size 5 is followed by one at 12 + 8 + 5 + 1 = 26.
    at = body + size + (size & 1u);
  }
  error = "the WAV file has no data chunk";
  return std::nullopt;
}

std::optional<AudioFileInfo> ReadOgg(const std::vector<unsigned char>& data, std::string& error) {
  // The first page holds the identification header.
  if (data.size() < 27) {
    error = "the Ogg file is cut short";
    return std::nullopt;
  }
  // Byte 26 counts the entries of the segment table that follows the 27-byte page header, so with
  // one entry the packet starts at 28.
  const size_t segments = data[26];
  const size_t packet = 27 + segments;
  AudioFileInfo info;
  std::uint64_t preSkip = 0;
  if (packet + 16 <= data.size() && std::memcmp(data.data() + packet, "\x01vorbis", 7) == 0) {
    info.format = "vorbis";
    info.channels = data[packet + 11];
    info.sampleRate = static_cast<int>(U32(data.data() + packet + 12));
  } else if (packet + 19 <= data.size() && std::memcmp(data.data() + packet, "OpusHead", 8) == 0) {
    info.format = "opus";
    info.channels = data[packet + 9];
    preSkip = U16(data.data() + packet + 10);
    info.sampleRate = 48000;  // Opus granules count at 48 kHz whatever the input rate
  } else {
    error = "the Ogg file holds neither Vorbis nor Opus audio";
    return std::nullopt;
  }
  if (info.sampleRate <= 0) {
    error = "the Ogg file gives no sample rate";
    return std::nullopt;
  }
  // The last page's granule position is the number of samples.
  for (size_t at = data.size() >= 27 ? data.size() - 27 : 0;; --at) {
    if (std::memcmp(data.data() + at, "OggS", 4) == 0) {
      const std::uint64_t granule = U64(data.data() + at + 6);
      // Opus counts its pre-skip samples in the granule position, so they are taken off: 48312
      // with a pre-skip of 312 gives 1 second. The comparison keeps the unsigned subtraction from
      // wrapping.
      info.length = granule > preSkip ? static_cast<double>(granule - preSkip) / info.sampleRate : 0.0;
      return info;
    }
    // The index is unsigned, so the backward search has to stop here before the decrement would
    // wrap.
    if (at == 0) break;
  }
  error = "the Ogg file has no pages";
  return std::nullopt;
}
}  // namespace

std::optional<AudioFileInfo> AudioFileInfo::Read(const std::filesystem::path& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open the sound file " + path.generic_string();
    return std::nullopt;
  }
  const std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (data.size() >= 12 && std::memcmp(data.data(), "RIFF", 4) == 0 && std::memcmp(data.data() + 8, "WAVE", 4) == 0)
    return ReadWav(data, error);
  if (data.size() >= 4 && std::memcmp(data.data(), "OggS", 4) == 0) return ReadOgg(data, error);
  error = "not a WAV or Ogg sound file";
  return std::nullopt;
}

}  // namespace engine
