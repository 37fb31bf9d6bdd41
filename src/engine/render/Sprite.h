#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/Vector2.h"
#include "engine/content/Asset.h"
#include "engine/content/ContentFile.h"
#include "engine/content/TypeDescription.h"
#include "engine/render/Image.h"
#include "engine/render/Rect.h"

namespace engine {

// A picture from a PNG or SVG file of the content folder, or a part of one:
//
//   {"id": "sprites/Splash/Sun", "type": "Sprite", "file": "sprites/Splash/Sun.svg",
//    "rect": [0, 0, 64, 64], "pivot": [0.5, 0], "pixelsPerUnit": 100}
//
// `rect` is in image pixels from the image's bottom-left corner (the whole image when absent);
// `pivot` is the point the sprite is placed by, 0..1 of the rectangle (default its centre);
// `pixelsPerUnit` how many image pixels make one world unit (default 100). The image is decoded
// when it is first needed.
class Sprite : public Asset {
 public:
  Sprite() = default;
  // A sprite made by code from an image file.
  explicit Sprite(std::filesystem::path file, Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f,
                  std::optional<Rect> rect = std::nullopt);
  // A sprite made by code from pixels in memory (a picture the game drew itself), the whole picture.
  explicit Sprite(std::shared_ptr<const Image> pixels, Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);

  // Empty for a sprite of pixels in memory.
  const std::filesystem::path& File() const { return _file.path; }
  // The pixels of a sprite made in memory, else none.
  const Image* Pixels() const { return _pixels.get(); }
  // What names the picture among those drawn: the file's path, or a name of its own for pixels in
  // memory (never reused in the process).
  const std::string& PictureKey() const { return _pixels ? _memoryKey : _file.path.native(); }
  // The rectangle drawn, in image pixels; empty when the image cannot be read (logged once).
  Rect PixelRect() const;
  Vector2 Pivot() const { return _pivot; }
  float PixelsPerUnit() const { return _pixelsPerUnit; }
  // Width and height in world units.
  Vector2 Size() const;

  static void Describe(TypeDescription<Sprite>& d);

 private:
  void SetPixelsPerUnit(float value);
  float GetPixelsPerUnit() const { return _pixelsPerUnit; }

  ContentFile _file;
  Rect _rect{};
  Vector2 _pivot{0.5f, 0.5f};
  float _pixelsPerUnit = 100.0f;
  mutable std::optional<Rect> _resolved;
  std::shared_ptr<const Image> _pixels;
  std::string _memoryKey;
};

}  // namespace engine
