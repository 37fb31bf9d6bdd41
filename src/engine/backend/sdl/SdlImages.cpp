/*
 * Turns PNG and SVG files into SDL surfaces and engine images, and writes images back out as PNG.
 * Load checks the header before it decodes, and both ReadImageSize and LoadImageFile go through
 * it. The free functions hold an SdlLibraries while they decode or encode; Load holds none and
 * leaves that to its caller. Whoever gets a surface back from Load or FromImage must free it.
 */
#include "engine/backend/sdl/SdlImages.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstring>
#include <map>
#include <system_error>

#include "engine/Files.h"
#include "engine/render/ImageFiles.h"
#include "engine/render/ImageHeader.h"

namespace engine {
namespace {
int& LibraryUsers() {
  static int users = 0;
  return users;
}
bool& TextStarted() {
  static bool started = false;
  return started;
}
}  // namespace

SdlLibraries::SdlLibraries() {
  // The count before the increment decides: the first user sees 0 and starts both libraries, a
  // second sees 1 and returns.
  if (LibraryUsers()++ > 0) return;
  IMG_Init(IMG_INIT_PNG);
  TextStarted() = TTF_Init() == 0;
}

SdlLibraries::~SdlLibraries() {
  if (--LibraryUsers() > 0) return;
  // TTF_Quit may only answer a TTF_Init that succeeded, hence the flag.
  if (TextStarted()) TTF_Quit();
  TextStarted() = false;
  IMG_Quit();
}

bool SdlLibraries::TextReady() const { return TextStarted(); }

SDL_Surface* SdlImages::Load(const std::filesystem::path& file, std::string& error) {
  Files::ReadResult read = Files::Read(file, ImageHeader::MaxFileBytes);
  if (!read.bytes) {
    error = read.failure == Files::ReadFailure::Missing ? "no such file" : read.error;
    return nullptr;
  }
  // The declared size is checked before decoding: decoding allocates the whole picture.
  ImageHeader header;
  if (!ImageHeader::Read(*read.bytes, header, error)) return nullptr;
  // The stream reads the bytes in place without copying them, so `read` has to outlive it.
  SDL_RWops* source = SDL_RWFromConstMem(read.bytes->data(), static_cast<int>(read.bytes->size()));
  if (!source) {
    error = SDL_GetError();
    return nullptr;
  }
  // The kind found in the header picks the decoder, not the file's extension. Neither decoder
  // closes the stream, so it is closed below whether or not decoding worked.
  SDL_Surface* loaded = header.kind == ImageHeader::Kind::Png ? IMG_LoadPNG_RW(source) : IMG_LoadSVG_RW(source);
  SDL_RWclose(source);
  if (!loaded) {
    error = IMG_GetError();
    return nullptr;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) error = SDL_GetError();
  return rgba;
}

Image SdlImages::ToImage(SDL_Surface* surface) {
  Image image;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return image;
  image.width = rgba->w;
  image.height = rgba->h;
  image.rgba.resize(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
  SDL_LockSurface(rgba);
  for (int row = 0; row < rgba->h; ++row) {
    // Rows are copied one at a time because a surface may pad them. With a width of 3, row 2
    // starts at byte 24 of the image but at 2 * pitch in the surface.
    std::memcpy(image.rgba.data() + static_cast<size_t>(row) * static_cast<size_t>(rgba->w) * 4,
                static_cast<const Uint8*>(rgba->pixels) + static_cast<ptrdiff_t>(row) * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

SDL_Surface* SdlImages::FromImage(const Image& image) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  SDL_LockSurface(surface);
  for (int row = 0; row < image.height; ++row) {
    std::memcpy(static_cast<Uint8*>(surface->pixels) + static_cast<ptrdiff_t>(row) * surface->pitch,
                image.rgba.data() + static_cast<size_t>(row) * static_cast<size_t>(image.width) * 4,
                static_cast<size_t>(image.width) * 4);
  }
  SDL_UnlockSurface(surface);
  return surface;
}

bool ReadImageSize(const std::filesystem::path& file, ImageSize& size, std::string& error) {
  struct Known {
    ImageSize size;
    std::string error;
  };
  // Kept for the whole run and keyed by the path as given, failures included: a file that changes
  // later still gets its first answer.
  static std::map<std::string, Known> known;
  auto it = known.find(file.string());
  if (it == known.end()) {
    Known entry;
    SdlLibraries libraries;
    if (SDL_Surface* surface = SdlImages::Load(file, entry.error)) {
      entry.size = {surface->w, surface->h};
      SDL_FreeSurface(surface);
    }
    it = known.emplace(file.string(), std::move(entry)).first;
  }
  size = it->second.size;
  error = it->second.error;
  return error.empty();
}

bool SaveImagePng(const Image& image, const std::filesystem::path& file, std::string& error) {
  if (image.Empty()) {
    error = "there is no picture to save";
    return false;
  }
  SDL_Surface* surface = SdlImages::FromImage(image);
  if (!surface) {
    error = SDL_GetError();
    return false;
  }
  // Written beside the target and renamed, so a reader never sees half a file.
  std::filesystem::path partial = file;
  // The suffix is appended, so "a.png" becomes "a.png.partial" in the same folder and the rename
  // stays within one directory.
  partial += ".partial";
  SdlLibraries libraries;
  const bool saved = IMG_SavePNG(surface, partial.string().c_str()) == 0;
  SDL_FreeSurface(surface);
  if (!saved) {
    error = IMG_GetError();
    std::error_code ignored;
    std::filesystem::remove(partial, ignored);
    return false;
  }
  std::error_code renamed;
  std::filesystem::rename(partial, file, renamed);
  if (renamed) {
    // The message is taken first because the clean-up below reuses the same error code.
    error = renamed.message();
    std::filesystem::remove(partial, renamed);
    return false;
  }
  return true;
}

bool LoadImageFile(const std::filesystem::path& file, Image& image, std::string& error) {
  SdlLibraries libraries;
  SDL_Surface* surface = SdlImages::Load(file, error);
  if (!surface) return false;
  image = SdlImages::ToImage(surface);
  SDL_FreeSurface(surface);
  return true;
}

}  // namespace engine
