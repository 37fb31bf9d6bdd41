#include "engine/render/ImageHeader.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr std::string_view ImageHeaderPngSignature = "\x89PNG\r\n\x1a\n";
// The SVG decoder recognises a picture by this tag within the file's first bytes.
constexpr std::size_t ImageHeaderSvgSniffBytes = 4096;

std::uint32_t ImageHeaderBigEndian(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

bool ImageHeaderSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// The elements of an SVG file as its decoder reads them: from each '<' to the next '>', quotes
// or not; those starting with '?' or '!' (declarations, comments) are no elements.
struct ImageHeaderElement {
  std::string_view name;
  std::vector<std::pair<std::string_view, std::string_view>> attributes;
};

std::vector<ImageHeaderElement> ImageHeaderSvgElements(std::string_view bytes) {
  std::vector<ImageHeaderElement> elements;
  std::size_t at = 0;
  while ((at = bytes.find('<', at)) != std::string_view::npos) {
    const std::size_t close = bytes.find('>', at + 1);
    if (close == std::string_view::npos) break;
    std::string_view text = bytes.substr(at + 1, close - at - 1);
    at = close + 1;
    std::size_t i = 0;
    while (i < text.size() && ImageHeaderSpace(text[i])) ++i;
    if (i >= text.size() || text[i] == '/' || text[i] == '?' || text[i] == '!') continue;
    ImageHeaderElement element;
    const std::size_t nameStart = i;
    while (i < text.size() && !ImageHeaderSpace(text[i])) ++i;
    element.name = text.substr(nameStart, i - nameStart);
    while (i < text.size()) {
      while (i < text.size() && ImageHeaderSpace(text[i])) ++i;
      if (i >= text.size() || text[i] == '/') break;
      const std::size_t keyStart = i;
      while (i < text.size() && !ImageHeaderSpace(text[i]) && text[i] != '=') ++i;
      const std::string_view key = text.substr(keyStart, i - keyStart);
      while (i < text.size() && text[i] != '"' && text[i] != '\'') ++i;
      if (i >= text.size()) break;
      const char quote = text[i++];
      const std::size_t valueStart = i;
      while (i < text.size() && text[i] != quote) ++i;
      element.attributes.emplace_back(key, text.substr(valueStart, i - valueStart));
      if (i < text.size()) ++i;
    }
    elements.push_back(std::move(element));
  }
  return elements;
}

// A number as the SVG decoder reads it (sign, digits, fraction, exponent; nothing else), and
// where it ends.
double ImageHeaderNumber(std::string_view text, std::size_t& end) {
  std::size_t i = 0;
  std::string number;
  auto digits = [&] {
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') number += text[i++];
  };
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) number += text[i++];
  digits();
  if (i < text.size() && text[i] == '.') {
    number += text[i++];
    digits();
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E') && i + 1 < text.size() &&
      (text[i + 1] == '+' || text[i + 1] == '-' || (text[i + 1] >= '0' && text[i + 1] <= '9'))) {
    number += text[i++];
    if (text[i] == '+' || text[i] == '-') number += text[i++];
    digits();
  }
  end = i;
  const double value = std::strtod(number.c_str(), nullptr);
  return std::isfinite(value) ? value : 1e300;
}

// A length in pixels at 96 dots per inch as the decoder converts it: a percentage is 0 (the
// picture then takes its view box's size), a length relative to a font is refused (nothing).
std::optional<double> ImageHeaderLength(std::string_view text) {
  std::size_t end = 0;
  const double number = ImageHeaderNumber(text, end);
  const std::string_view unit = text.substr(end, 2);
  if (unit.starts_with("%")) return 0.0;
  if (unit == "in") return number * 96.0;
  if (unit == "cm") return number * 96.0 / 2.54;
  if (unit == "mm") return number * 96.0 / 25.4;
  if (unit == "pt") return number * 96.0 / 72.0;
  if (unit == "pc") return number * 16.0;
  if (unit == "em" || unit == "ex") return std::nullopt;
  return number;
}

bool ImageHeaderSvg(std::string_view bytes, ImageHeader& header, std::string& error) {
  const ImageHeaderElement* root = nullptr;
  const std::vector<ImageHeaderElement> elements = ImageHeaderSvgElements(bytes);
  for (const ImageHeaderElement& element : elements) {
    if (element.name != "svg") continue;
    // Each <svg> element would set the picture's size again.
    if (root != nullptr) {
      error = "the picture holds more than one <svg> element";
      return false;
    }
    root = &element;
  }
  if (root == nullptr) {
    error = "the picture has no <svg> element";
    return false;
  }
  double width = 0;
  double height = 0;
  double boxWidth = 0;
  double boxHeight = 0;
  // Later attributes win, as in the decoder.
  for (const auto& [key, value] : root->attributes) {
    if (key == "width" || key == "height") {
      const std::optional<double> length = ImageHeaderLength(value);
      if (!length) {
        error = "the picture's " + std::string(key) + " is relative to a font size";
        return false;
      }
      (key == "width" ? width : height) = *length;
    } else if (key == "viewBox") {
      double values[4] = {0, 0, 0, 0};
      std::size_t at = 0;
      for (double& v : values) {
        while (at < value.size() && (ImageHeaderSpace(value[at]) || value[at] == ',' || value[at] == '%')) ++at;
        std::size_t end = 0;
        v = ImageHeaderNumber(value.substr(at), end);
        at += end;
      }
      boxWidth = values[2];
      boxHeight = values[3];
    }
  }
  // Every size the decoder might take is checked: the declared one and the view box's.
  const double sides[] = {width, height, boxWidth, boxHeight};
  for (double side : sides) {
    if (side > ImageHeader::MaxSide) {
      error = "the picture declares a side of " + std::to_string(static_cast<long long>(std::min(side, 1e15))) +
              " pixels, more than " + std::to_string(ImageHeader::MaxSide);
      return false;
    }
  }
  if (width <= 0) width = boxWidth;
  if (height <= 0) height = boxHeight;
  if (!(width > 0 && height > 0)) {
    error = "the picture declares no width and height (nor a view box)";
    return false;
  }
  header.kind = ImageHeader::Kind::Svg;
  header.size = {static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height))};
  return true;
}

}  // namespace

bool ImageHeader::Read(std::string_view bytes, ImageHeader& header, std::string& error) {
  if (bytes.starts_with(ImageHeaderPngSignature)) {
    // The first chunk is IHDR: length, type, then width and height as 32-bit big-endian numbers.
    if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") {
      error = "a PNG file without its header";
      return false;
    }
    const std::uint32_t width = ImageHeaderBigEndian(bytes, 16);
    const std::uint32_t height = ImageHeaderBigEndian(bytes, 20);
    if (width == 0 || height == 0) {
      error = "a PNG picture of no pixels";
      return false;
    }
    if (width > MaxSide || height > MaxSide) {
      error = "the picture is " + std::to_string(width) + "x" + std::to_string(height) + " pixels, more than " +
              std::to_string(MaxSide) + " a side";
      return false;
    }
    header.kind = Kind::Png;
    header.size = {static_cast<int>(width), static_cast<int>(height)};
    return true;
  }
  if (bytes.substr(0, ImageHeaderSvgSniffBytes).find("<svg") != std::string_view::npos) {
    return ImageHeaderSvg(bytes, header, error);
  }
  error = "not a PNG or SVG picture";
  return false;
}

}  // namespace engine
