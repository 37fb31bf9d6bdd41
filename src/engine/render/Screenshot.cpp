/*
 * Writes pictures to PNG files in two ways. SaveRequestedScreenshot is a single call that logs its
 * outcome, while Screenshot keeps a request for one numbered frame: Request, then Due once per
 * drawn frame, then Save when Due says so, and Problem at the end.
 */
#include "engine/render/Screenshot.h"

#include <system_error>

#include "engine/Log.h"
#include "engine/render/ImageFiles.h"

namespace engine {

bool SaveRequestedScreenshot(const Image& image, const std::filesystem::path& file) {
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  std::string error;
  if (!SaveImagePng(image, file, error)) {
    Log::Error("cannot save the screenshot " + file.generic_string() + ": " + error);
    return false;
  }
  Log::Message("screenshot saved: " + file.generic_string());
  return true;
}

void Screenshot::Request(std::filesystem::path file, long long frame) {
  _file = std::move(file);
  _frame = frame < 1 ? 1 : frame;
  _drawn = 0;
  _saved = false;
  _error.clear();
  _picture = {};
}

// The count is the last operand, so it advances only while a request is pending. For frame 3 the
// first two calls give false and the third gives true; after a save or an error counting stops.
bool Screenshot::Due() { return Requested() && !_saved && _error.empty() && ++_drawn == _frame; }

void Screenshot::Save(const Image& image) {
  _picture = image;
  std::string error;
  if (SaveImagePng(image, _file, error)) {
    _saved = true;
  } else {
    _error = "cannot save the screenshot " + _file.generic_string() + ": " + error;
  }
}

std::string Screenshot::Problem() const {
  if (!Requested() || _saved) return {};
  if (!_error.empty()) return _error;
  return "no screenshot: the run ended after " + std::to_string(_drawn) + " of " + std::to_string(_frame) +
         " frames";
}

}  // namespace engine
