/*
 * Decodes or checks UTF-8 through one shared walk, so Decode and IsValid accept the same input.
 * Decode appends without clearing, and after a failure the code points before the bad sequence
 * remain in the vector.
 */
#include "Vantor/Common/Profiles/Serialization/Utf8.h"

namespace Vantor::Common::Profiles::Serialization {

namespace {

// Walks `text`, handing each code point to `sink`; false at the first invalid sequence.
template <typename Sink>
bool Walk(std::string_view text, Sink&& sink) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    std::size_t extra = 0;
    char32_t code = 0;
    if (c < 0x80) {
      // The lead bytes C0 and C1 could only begin overlong forms, and those above F4 only values
      // past U+10FFFF, so both are refused here.
      code = c;
    } else if (c >= 0xC2 && c <= 0xDF) {
      extra = 1;
      code = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      extra = 2;
      code = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      extra = 3;
      code = c & 0x07;
    } else {
      return false;
    }
    if (i + extra >= text.size() && extra > 0) return false;
    for (std::size_t k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    // Catches what the lead byte cannot show: E0 80 80 has valid continuation bytes but decodes to
    // 0, below the 0x800 that needs three bytes.
    if ((extra == 2 && code < 0x800) || (extra == 3 && (code < 0x10000 || code > 0x10FFFF)) ||
        (code >= 0xD800 && code <= 0xDFFF)) {
      return false;
    }
    sink(code);
    i += extra + 1;
  }
  return true;
}

}  // namespace

bool Utf8::Decode(std::string_view text, std::vector<char32_t>& codePoints) {
  return Walk(text, [&](char32_t code) { codePoints.push_back(code); });
}

bool Utf8::IsValid(std::string_view text) {
  return Walk(text, [](char32_t) {});
}

}  // namespace Vantor::Common::Profiles::Serialization
