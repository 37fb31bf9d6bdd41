#pragma once

#include <memory>
#include <string>

#include "engine/Backend.h"

namespace engine {

// The desktop backend: a real window through SDL2 and its renderer. Only this folder includes SDL.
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
  void SetFullscreen(bool fullscreen);
  bool Fullscreen() const;
  int Width() const;
  int Height() const;

  void PollInput(InputState& input, long long frame) override;
  double FrameSeconds() override;
  void Render(World& world) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
  bool _quit = false;
};

}  // namespace engine
