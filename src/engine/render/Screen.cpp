/*
 * Holds one process-wide record of the picture's size, the window's mode and the pending picture
 * requests, which the static methods read and change. Game code goes through the Set and Request
 * methods, and the Set methods pass the wish on to the controller when there is one. The backend
 * feeds actual values back through the Report methods and collects the requests with
 * TakeScreenshotRequest and DeliverCapture. Access is not locked, so callers on several threads
 * must do their own synchronising.
 */
#include "engine/render/Screen.h"

#include <utility>
#include <vector>

namespace engine {
namespace {
struct ScreenState {
  int width = 1920;
  int height = 1080;
  float pixelScale = 1.0f;
  bool fullscreen = false;
  bool keepAwake = false;
  // Zero means that no display size has been reported, and the getters then answer with the drawn
  // picture's size.
  int displayWidth = 0;
  int displayHeight = 0;
  std::string title;
  std::filesystem::path screenshot;
  std::vector<Screen::CaptureHandler> captures;
  // Not owned: whoever sets it must keep it alive, and set null or another one before destroying
  // it.
  Screen::Controller* controller = nullptr;
};
ScreenState& CurrentScreenState() {
  static ScreenState state;
  return state;
}
}  // namespace

int Screen::Width() { return CurrentScreenState().width; }
int Screen::Height() { return CurrentScreenState().height; }
float Screen::PixelScale() { return CurrentScreenState().pixelScale; }
bool Screen::Fullscreen() { return CurrentScreenState().fullscreen; }
bool Screen::KeepAwake() { return CurrentScreenState().keepAwake; }
int Screen::DisplayWidth() { return CurrentScreenState().displayWidth > 0 ? CurrentScreenState().displayWidth : CurrentScreenState().width; }
int Screen::DisplayHeight() { return CurrentScreenState().displayHeight > 0 ? CurrentScreenState().displayHeight : CurrentScreenState().height; }
const std::string& Screen::WindowTitle() { return CurrentScreenState().title; }

void Screen::RequestScreenshot(const std::filesystem::path& file) { CurrentScreenState().screenshot = file; }
bool Screen::ScreenshotRequested() { return !CurrentScreenState().screenshot.empty(); }
void Screen::RequestCapture(CaptureHandler handler) {
  // An empty std::function is dropped here, since calling it on delivery would throw.
  if (handler) CurrentScreenState().captures.push_back(std::move(handler));
}
bool Screen::CaptureRequested() { return !CurrentScreenState().captures.empty(); }
void Screen::DeliverCapture(const Image& image) {
  // A handler may ask again: that request waits for the next frame.
  std::vector<CaptureHandler> handlers = std::exchange(CurrentScreenState().captures, {});
  for (auto& handler : handlers) handler(image);
}

// Taking the path also clears it, so ScreenshotRequested turns false and the same request is not
// saved again on the next frame.
std::filesystem::path Screen::TakeScreenshotRequest() { return std::exchange(CurrentScreenState().screenshot, {}); }

void Screen::SetWindowTitle(const std::string& title) {
  CurrentScreenState().title = title;
  if (CurrentScreenState().controller) CurrentScreenState().controller->ApplyWindowTitle(title);
}

void Screen::ReportDisplaySize(int width, int height) {
  if (width == 0 && height == 0) {
    CurrentScreenState().displayWidth = 0;
    CurrentScreenState().displayHeight = 0;
    return;
  }
  // Both zero was handled above; a single zero or a negative size, such as 0 by 1080, leaves the
  // last report standing.
  if (width <= 0 || height <= 0) return;
  CurrentScreenState().displayWidth = width;
  CurrentScreenState().displayHeight = height;
}

void Screen::SetFullscreen(bool fullscreen) {
  CurrentScreenState().fullscreen = fullscreen;
  if (CurrentScreenState().controller) CurrentScreenState().controller->ApplyFullscreen(fullscreen);
}

void Screen::SetResolution(int width, int height, bool fullscreen) {
  // The size is only passed on, not stored: Width and Height change when the backend calls
  // ReportSize. An invalid size skips the resize, but the fullscreen mode below is still applied.
  if (width > 0 && height > 0 && CurrentScreenState().controller) CurrentScreenState().controller->ApplyWindowSize(width, height);
  SetFullscreen(fullscreen);
}

void Screen::SetKeepAwake(bool keepAwake) {
  CurrentScreenState().keepAwake = keepAwake;
  if (CurrentScreenState().controller) CurrentScreenState().controller->ApplyKeepAwake(keepAwake);
}

void Screen::SetController(Controller* controller) { CurrentScreenState().controller = controller; }

void Screen::ReportSize(int width, int height, float pixelScale) {
  if (width <= 0 || height <= 0) return;
  CurrentScreenState().width = width;
  CurrentScreenState().height = height;
  // A scale that is zero, negative or NaN fails the comparison and becomes 1.
  CurrentScreenState().pixelScale = pixelScale > 0.0f ? pixelScale : 1.0f;
}

// Only records the mode. Going through SetFullscreen would send the backend's own report back to
// its controller.
void Screen::ReportFullscreen(bool fullscreen) { CurrentScreenState().fullscreen = fullscreen; }

}  // namespace engine
