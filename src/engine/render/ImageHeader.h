#pragma once

#include <string>
#include <string_view>

#include "engine/render/ImageFiles.h"

namespace engine {

// What a picture file declares about itself, read from its first bytes without decoding it: its
// kind and its size in pixels. A picture is refused before it is decoded when it is larger than
// MaxSide pixels a side (a few bytes of SVG can declare a picture of gigabytes).
struct ImageHeader {
  enum class Kind { Png, Svg };
  static constexpr int MaxSide = 8192;
  // Picture files are read whole before decoding; the largest shipped one is a few hundred KiB.
  static constexpr std::size_t MaxFileBytes = 64 * 1024 * 1024;

  Kind kind = Kind::Png;
  ImageSize size;

  // False, with the reason, for a file that is neither PNG nor SVG, declares no usable size, or
  // declares one past MaxSide.
  static bool Read(std::string_view bytes, ImageHeader& header, std::string& error);
};

}  // namespace engine
