/*
 * Appends records to one string in call order and checks nothing, so a test can leave out, repeat
 * or contradict any part of a stream. Calls chain because they return the builder itself.
 */
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// Builds binary object-graph streams byte by byte, for inputs no writer would produce.
class NrbfBytes {
 public:
  NrbfBytes& Byte(std::uint8_t value) {
    _bytes.push_back(static_cast<char>(value));
    return *this;
  }
  // Copies the bytes in host order, which matches the little-endian format on little-endian
  // machines.
  NrbfBytes& Int32(std::int32_t value) {
    char raw[4];
    std::memcpy(raw, &value, 4);
    _bytes.append(raw, 4);
    return *this;
  }
  NrbfBytes& Single(float value) {
    char raw[4];
    std::memcpy(raw, &value, 4);
    _bytes.append(raw, 4);
    return *this;
  }
  // The length goes first, seven bits to a byte from the low end, with the top bit meaning that
  // more follow: 300 becomes 0xAC 0x02. It counts bytes, not characters.
  NrbfBytes& String(std::string_view text) {
    auto length = static_cast<std::uint32_t>(text.size());
    while (length >= 0x80) {
      Byte(static_cast<std::uint8_t>(length | 0x80));
      length >>= 7;
    }
    Byte(static_cast<std::uint8_t>(length));
    _bytes.append(text);
    return *this;
  }
  NrbfBytes& Raw(std::string_view bytes) {
    _bytes.append(bytes);
    return *this;
  }
  // The root id may name an object that the stream never defines.
  NrbfBytes& Header(std::int32_t rootId = 1) { return Byte(0).Int32(rootId).Int32(-1).Int32(1).Int32(0); }
  NrbfBytes& Library(std::int32_t id, std::string_view name) { return Byte(12).Int32(id).String(name); }
  NrbfBytes& End() { return Byte(11); }
  // A system class with one string member, its value to follow.
  NrbfBytes& StringHolder(std::int32_t id, std::string_view className = "Holder") {
    return Byte(4).Int32(id).String(className).Int32(1).String("value").Byte(1);
  }
  NrbfBytes& ObjectString(std::int32_t id, std::string_view text) { return Byte(6).Int32(id).String(text); }
  NrbfBytes& Reference(std::int32_t id) { return Byte(9).Int32(id); }
  NrbfBytes& Null() { return Byte(10); }

  const std::string& Bytes() const { return _bytes; }

 private:
  std::string _bytes;
};
