#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/render/Image.h"

namespace engine {

// The picture the game draws into: its size in pixels and, with a window, the window's mode.
// Backends report the size; game code asks for a mode and the backend carries it out (headless
// only keeps what was asked).
class Screen {
 public:
  // What a backend with a window does when asked.
  class Controller {
   public:
    virtual ~Controller() = default;
    virtual void ApplyFullscreen(bool fullscreen) = 0;
    virtual void ApplyWindowSize(int width, int height) = 0;
    virtual void ApplyKeepAwake(bool keepAwake) = 0;
    virtual void ApplyWindowTitle(const std::string& title) { (void)title; }
  };

  // Drawable pixels (1920x1080 until a backend says otherwise).
  static int Width();
  static int Height();
  // Drawable pixels per window point: 2 on a doubled high-DPI display.
  static float PixelScale();
  static bool Fullscreen();
  static void SetFullscreen(bool fullscreen);
  // Window size in points, and the mode.
  static void SetResolution(int width, int height, bool fullscreen);
  // The resolution of the display the game runs on, in pixels (the drawn picture's size until a
  // backend says otherwise).
  static int DisplayWidth();
  static int DisplayHeight();
  // The desktop window's title (kept without a window).
  static const std::string& WindowTitle();
  static void SetWindowTitle(const std::string& title);
  // Keeps the display from sleeping while the game runs.
  static bool KeepAwake();
  static void SetKeepAwake(bool keepAwake);

  // Asks for the next frame drawn to be saved as a PNG file (the diagnostics' screenshot key). A
  // later request before that frame replaces the earlier one.
  static void RequestScreenshot(const std::filesystem::path& file);
  static bool ScreenshotRequested();

  // Asks for the picture of the next frame drawn, handed to `handler` once it is drawn (a
  // backend that draws nothing never answers). Each request is answered once; requests made
  // before a frame is drawn are all answered with that frame.
  using CaptureHandler = std::function<void(const Image&)>;
  static void RequestCapture(CaptureHandler handler);
  static bool CaptureRequested();

  // ---- backends
  // Hands the frame just drawn to the captures asked for.
  static void DeliverCapture(const Image& image);
  // The file of the screenshot asked for, once; empty when none is waiting.
  static std::filesystem::path TakeScreenshotRequest();
  static void SetController(Controller* controller);
  static void ReportSize(int width, int height, float pixelScale = 1.0f);
  static void ReportFullscreen(bool fullscreen);
  // Zero or negative sizes are ignored; 0, 0 goes back to following the drawn picture's size.
  static void ReportDisplaySize(int width, int height);
};

}  // namespace engine
