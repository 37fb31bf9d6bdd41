/*
 * Keeps one process-wide record of the picture and window state, created on first use, between
 * game code and a backend. Requests from the game are stored and passed to the controller if there
 * is one, while the Report functions only update the record and never call the controller back.
 */
#include "engine/render/Screen.h"

namespace engine {
namespace {
struct ScreenState {
  int width = 1920;
  int height = 1080;
  float pixelScale = 1.0f;
  bool fullscreen = false;
  bool keepAwake = false;
  int displayWidth = 0;
  int displayHeight = 0;
  std::string title;
  Screen::Controller* controller = nullptr;
};
ScreenState& State() {
  static ScreenState state;
  return state;
}
}  // namespace

int Screen::Width() { return State().width; }
int Screen::Height() { return State().height; }
float Screen::PixelScale() { return State().pixelScale; }
bool Screen::Fullscreen() { return State().fullscreen; }
bool Screen::KeepAwake() { return State().keepAwake; }
// Zero means no display size was reported, so the drawn picture's width stands in.
int Screen::DisplayWidth() { return State().displayWidth > 0 ? State().displayWidth : State().width; }
int Screen::DisplayHeight() { return State().displayHeight > 0 ? State().displayHeight : State().height; }
const std::string& Screen::WindowTitle() { return State().title; }

void Screen::SetWindowTitle(const std::string& title) {
  State().title = title;
  if (State().controller) State().controller->ApplyWindowTitle(title);
}

void Screen::ReportDisplaySize(int width, int height) {
  if (width == 0 && height == 0) {
    State().displayWidth = 0;
    State().displayHeight = 0;
    return;
  }
  if (width <= 0 || height <= 0) return;
  State().displayWidth = width;
  State().displayHeight = height;
}

void Screen::SetFullscreen(bool fullscreen) {
  // Stored before the controller is called, so a ReportFullscreen made during that call has the
  // last word.
  State().fullscreen = fullscreen;
  if (State().controller) State().controller->ApplyFullscreen(fullscreen);
}

void Screen::SetResolution(int width, int height, bool fullscreen) {
  // The requested size is not stored: Width and Height keep their values until a backend calls
  // ReportSize. A non-positive size skips the resize, but the mode is still applied.
  if (width > 0 && height > 0 && State().controller) State().controller->ApplyWindowSize(width, height);
  SetFullscreen(fullscreen);
}

void Screen::SetKeepAwake(bool keepAwake) {
  State().keepAwake = keepAwake;
  if (State().controller) State().controller->ApplyKeepAwake(keepAwake);
}

// The pointer is not owned, and null detaches it. Requests made earlier are not replayed to a new
// controller.
void Screen::SetController(Controller* controller) { State().controller = controller; }

void Screen::ReportSize(int width, int height, float pixelScale) {
  // A rejected size leaves the pixel scale unchanged as well.
  if (width <= 0 || height <= 0) return;
  State().width = width;
  State().height = height;
  State().pixelScale = pixelScale > 0.0f ? pixelScale : 1.0f;
}

void Screen::ReportFullscreen(bool fullscreen) { State().fullscreen = fullscreen; }

}  // namespace engine
