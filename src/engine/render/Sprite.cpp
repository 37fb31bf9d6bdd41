/*
 * Makes sprites from image files or from pixels in memory, and works out the rectangle and world
 * size to draw. A file sprite reads only its image's size, on the first PixelRect call, and caches
 * the result; a memory sprite has its rectangle set in the constructor, so it never reaches the
 * file path. Size builds on PixelRect and may therefore trigger that first read.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/content/Registration.h"
#include "engine/render/ImageFiles.h"

namespace engine {

Sprite::Sprite(std::filesystem::path file, Vector2 pivot, float pixelsPerUnit, std::optional<Rect> rect)
    : _file{file.generic_string(), file}, _pivot(pivot) {
  SetPixelsPerUnit(pixelsPerUnit);
  if (rect) _rect = *rect;
}

Sprite::Sprite(std::shared_ptr<const Image> pixels, Vector2 pivot, float pixelsPerUnit)
    : _pivot(pivot), _pixels(std::move(pixels)) {
  static long long made = 0;
  // The counter gives each in-memory sprite its own key, even when two of them share the same
  // pixels.
  _memoryKey = "\n memory picture " + std::to_string(++made);
  SetPixelsPerUnit(pixelsPerUnit);
  const float width = _pixels ? static_cast<float>(_pixels->width) : 0.0f;
  const float height = _pixels ? static_cast<float>(_pixels->height) : 0.0f;
  _resolved = Rect{0.0f, 0.0f, width, height};
}

void Sprite::Describe(TypeDescription<Sprite>& d) {
  d.Field("file", &Sprite::_file);
  d.Optional("rect", &Sprite::_rect);
  d.Optional("pivot", &Sprite::_pivot);
  d.Property("pixelsPerUnit", &Sprite::GetPixelsPerUnit, &Sprite::SetPixelsPerUnit);
}

void Sprite::SetPixelsPerUnit(float value) {
  // Written as a negated comparison so that NaN is refused along with zero and negatives. Size
  // divides by this value.
  if (!(value > 0.0f)) throw std::invalid_argument("pixelsPerUnit must be greater than 0");
  _pixelsPerUnit = value;
}

Rect Sprite::PixelRect() const {
  if (_resolved) return *_resolved;
  ImageSize size;
  std::string error;
  if (!ReadImageSize(_file.path, size, error)) {
    Log::Error("sprite \"" + Id() + "\": cannot read " + _file.path.generic_string() + ": " + error);
    // The failure is cached too, as an empty rectangle, so later calls neither read the file nor
    // log again.
    _resolved = Rect{};
    return *_resolved;
  }
  const auto width = static_cast<float>(size.width);
  const auto height = static_cast<float>(size.height);
  if (_rect.width <= 0.0f || _rect.height <= 0.0f) {
    _resolved = Rect{0.0f, 0.0f, width, height};
  } else {
    // A rectangle reaching past the image is cut to it.
    Rect cut = _rect;
    cut.x = std::clamp(cut.x, 0.0f, width);
    cut.y = std::clamp(cut.y, 0.0f, height);
    // Limits the size to what is left after the corner: in a 100 pixel wide image, a rect at x 80
    // with width 40 is cut to width 20.
    cut.width = std::min(cut.width, width - cut.x);
    cut.height = std::min(cut.height, height - cut.y);
    if (!(cut == _rect)) {
      Log::Warning("sprite \"" + Id() + "\": its rect reaches past the " + std::to_string(size.width) + "x" +
                   std::to_string(size.height) + " image " + _file.path.generic_string());
    }
    _resolved = cut;
  }
  return *_resolved;
}

Vector2 Sprite::Size() const {
  const Rect rect = PixelRect();
  return {rect.width / _pixelsPerUnit, rect.height / _pixelsPerUnit};
}

}  // namespace engine

ENGINE_REGISTER_ASSET(engine::Sprite, "Sprite")
