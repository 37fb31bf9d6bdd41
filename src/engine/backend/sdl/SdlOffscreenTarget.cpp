/*
 * Draws frames into a plain memory surface through SDL's software renderer. Create builds the
 * surface, then the renderer on top of it, and hands both to the target, which owns them from then
 * on. Drawing goes through the context, which also answers Capture and the counters.
 */
#include <SDL.h>

#include "engine/backend/sdl/SdlDrawContext.h"
#include "engine/render/OffscreenTarget.h"

namespace engine {
namespace {
// A software renderer drawing into a surface in memory: no window, no display, no video driver.
class SdlOffscreenTarget final : public OffscreenTarget {
 public:
  SdlOffscreenTarget(SDL_Surface* surface, SDL_Renderer* renderer)
      : _surface(surface), _renderer(renderer), _context(std::make_unique<SdlDrawContext>(renderer)) {}
  ~SdlOffscreenTarget() override {
    // The context goes before the renderer it was built on, and the surface last because the
    // renderer draws into it. Left to the member's own destructor, the context would outlive both.
    _context.reset();
    SDL_DestroyRenderer(_renderer);
    SDL_FreeSurface(_surface);
  }
  SdlOffscreenTarget(const SdlOffscreenTarget&) = delete;
  SdlOffscreenTarget& operator=(const SdlOffscreenTarget&) = delete;

  DrawContext& Context() override {
    // Every call begins a frame, so fetch the context once per frame and keep the reference while
    // drawing.
    _context->BeginFrame();
    return *_context;
  }
  Image Capture() const override { return _context->Capture(); }
  int DrawCalls() const override { return _context->DrawCalls(); }
  int TextureSwitches() const override { return _context->TextureSwitches(); }

 private:
  SDL_Surface* _surface;
  SDL_Renderer* _renderer;
  std::unique_ptr<SdlDrawContext> _context;
};
}  // namespace

std::unique_ptr<OffscreenTarget> OffscreenTarget::Create(int width, int height, std::string& error) {
  if (width <= 0 || height <= 0) {
    error = "a picture needs a width and a height above 0";
    return nullptr;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    error = SDL_GetError();
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::make_unique<SdlOffscreenTarget>(surface, renderer);
}

}  // namespace engine
