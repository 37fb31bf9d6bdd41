#pragma once

#include <filesystem>
#include <memory>

#include "engine/Vector2.h"
#include "engine/render/Sprite.h"

namespace Main {

// A picture of the extras read straight from its file (a guide's screenshot, a wallpaper).
class ExtrasPicture {
 public:
  // The picture of a regular PNG file with its pivot at `pivot` and 100 pixels a unit; none, with
  // nothing logged for a missing file and a warning for a broken one, when it cannot be shown.
  static std::unique_ptr<engine::Sprite> Load(const std::filesystem::path& file, engine::Vector2 pivot);
};

}  // namespace Main
