/*
 * Builds a sprite from an image file only after its size has been read and found positive;
 * otherwise the caller gets null.
 */
#include "Game/Main/ExtrasPicture.h"

#include <string>
#include <system_error>

#include "engine/Log.h"
#include "engine/render/ImageFiles.h"

namespace Main {

std::unique_ptr<engine::Sprite> ExtrasPicture::Load(const std::filesystem::path& file, engine::Vector2 pivot) {
  std::error_code error;
  // With an error code this test returns false instead of throwing, so an unreadable path also
  // ends in a silent null.
  if (!std::filesystem::is_regular_file(file, error)) return nullptr;
  engine::ImageSize size;
  std::string why;
  if (!engine::ReadImageSize(file, size, why) || size.width <= 0 || size.height <= 0) {
    engine::Log::Warning("picture " + file.string() + " skipped: " + why);
    return nullptr;
  }
  return std::make_unique<engine::Sprite>(file, pivot, 100.0f);
}

}  // namespace Main
