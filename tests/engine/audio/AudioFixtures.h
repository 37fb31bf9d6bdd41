#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace audiotest {

inline void PutU16(std::string& out, std::uint32_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}
inline void PutU32(std::string& out, std::uint32_t v) {
  PutU16(out, v & 0xFFFF);
  PutU16(out, v >> 16);
}

// A silent 16-bit PCM WAV file of `seconds` at `rate` samples a second.
inline void WriteWav(const std::filesystem::path& path, double seconds, int rate = 8000, int channels = 1) {
  const auto frames = static_cast<std::uint32_t>(seconds * rate + 0.5);
  const std::uint32_t blockAlign = 2u * static_cast<std::uint32_t>(channels);
  const std::uint32_t dataSize = frames * blockAlign;
  std::string out = "RIFF";
  PutU32(out, 36 + dataSize);
  out += "WAVEfmt ";
  PutU32(out, 16);
  PutU16(out, 1);
  PutU16(out, static_cast<std::uint32_t>(channels));
  PutU32(out, static_cast<std::uint32_t>(rate));
  PutU32(out, static_cast<std::uint32_t>(rate) * blockAlign);
  PutU16(out, blockAlign);
  PutU16(out, 16);
  out += "data";
  PutU32(out, dataSize);
  out.append(dataSize, '\0');
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << out;
}

// The pages of an Ogg Vorbis stream that matter for its length: the identification header and a
// last page whose granule position counts `samples`. (No checksums: only the header is read.)
inline void WriteOggVorbisHeader(const std::filesystem::path& path, int rate, std::uint64_t samples) {
  auto page = [](std::uint64_t granule, const std::string& packet) {
    std::string out = "OggS";
    out += '\0';  // version
    out += '\0';  // flags
    PutU32(out, static_cast<std::uint32_t>(granule));
    PutU32(out, static_cast<std::uint32_t>(granule >> 32));
    PutU32(out, 1);  // serial
    PutU32(out, 0);  // sequence
    PutU32(out, 0);  // checksum
    out += '\1';
    out += static_cast<char>(packet.size());
    return out + packet;
  };
  std::string ident = "\x01vorbis";
  PutU32(ident, 0);
  ident += '\2';
  PutU32(ident, static_cast<std::uint32_t>(rate));
  ident.append(13, '\0');
  std::ofstream(path, std::ios::binary) << page(0, ident) << page(samples, std::string(10, '\0'));
}

}  // namespace audiotest
