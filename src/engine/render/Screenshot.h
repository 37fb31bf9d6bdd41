#pragma once

#include <filesystem>
#include <string>

#include "engine/render/Image.h"

namespace engine {

// A request to save the picture of one frame as a PNG file: the n-th frame a backend draws.
// Saves a picture as the screenshot asked for through Screen::RequestScreenshot, creating its folder
// when needed; logs where it went, or why it could not be saved. True when it was saved.
bool SaveRequestedScreenshot(const Image& image, const std::filesystem::path& file);

class Screenshot {
 public:
  // `frame` counts from 1.
  void Request(std::filesystem::path file, long long frame);
  bool Requested() const { return !_file.empty(); }
  // Called once per frame drawn: true for the frame to save.
  bool Due();
  void Save(const Image& image);

  bool Saved() const { return _saved; }
  // What went wrong saving it, or that the run ended before that frame.
  std::string Problem() const;
  const std::filesystem::path& File() const { return _file; }
  // The picture saved (empty before).
  const Image& Picture() const { return _picture; }

 private:
  std::filesystem::path _file;
  long long _frame = 0;
  long long _drawn = 0;
  bool _saved = false;
  std::string _error;
  Image _picture;
};

}  // namespace engine
