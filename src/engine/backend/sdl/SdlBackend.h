#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Backend.h"
#include "engine/render/Screenshot.h"

namespace engine {

// The desktop backend: a real window through SDL2 and its renderer. Only this folder includes SDL.
// Each frame draws the world's draw pass (RenderPass) into the window; engine::Screen's mode
// requests (full screen, window size, keep awake) and engine::Cursor are carried out here.
class SdlBackend : public Backend {
 public:
  struct Options {
    std::string title = "Kestra";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
  };

  SdlBackend();
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  // Opens the window. False (with a reason) when there is no display or SDL cannot start.
  bool Open(const Options& options, std::string& error);
  bool QuitRequested() const { return _quit; }
  // Fullscreen-desktop or windowed, at any time.
  void SetFullscreen(bool fullscreen);
  bool Fullscreen() const;
  // Drawable pixels (more than the window's points on a high-DPI display).
  int Width() const;
  int Height() const;
  // Saves the n-th frame drawn (counting from 1) as a PNG file.
  void RequestScreenshot(const std::filesystem::path& file, long long frame) { _screenshot.Request(file, frame); }
  const Screenshot& GetScreenshot() const { return _screenshot; }

  void PollInput(InputState& input, long long frame) override;
  double FrameSeconds() override;
  void Render(World& world) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
  bool _quit = false;
  Screenshot _screenshot;
};

}  // namespace engine
