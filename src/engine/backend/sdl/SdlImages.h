#pragma once

#include <SDL.h>

#include <filesystem>
#include <string>

#include "engine/render/Image.h"

namespace engine {

// Decoding and encoding images with SDL2_image, shared by the window and the software targets.
class SdlImages {
 public:
  // A new RGBA surface of the file (the caller frees it); null with the reason on failure.
  static SDL_Surface* Load(const std::filesystem::path& file, std::string& error);
  // Pixels of a surface (any format).
  static Image ToImage(SDL_Surface* surface);
  // A new surface of the image.
  static SDL_Surface* FromImage(const Image& image);
};

// Keeps SDL2_image and SDL2_ttf started while anything draws; the last user stops them.
class SdlLibraries {
 public:
  SdlLibraries();
  ~SdlLibraries();
  SdlLibraries(const SdlLibraries&) = delete;
  SdlLibraries& operator=(const SdlLibraries&) = delete;
  bool TextReady() const;
};

}  // namespace engine
