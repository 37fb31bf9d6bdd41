#pragma once

#include <filesystem>
#include <string>

namespace engine {

struct ImageSize {
  int width = 0;
  int height = 0;
};

// The pixel size of a PNG or SVG image file (an SVG at its own width and height), read once per
// file and remembered. False, with the reason, when the file cannot be decoded. Defined by the
// backend that decodes images.
bool ReadImageSize(const std::filesystem::path& file, ImageSize& size, std::string& error);

}  // namespace engine

namespace engine {

struct Image;

// Writes an image as a PNG file (through a temporary file in the same folder). False, with the
// reason, when it cannot.
bool SaveImagePng(const Image& image, const std::filesystem::path& file, std::string& error);
// Reads a PNG or SVG file into pixels.
bool LoadImageFile(const std::filesystem::path& file, Image& image, std::string& error);

}  // namespace engine
