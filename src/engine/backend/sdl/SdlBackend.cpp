/*
 * Runs the game in an SDL window. Open starts SDL, creates the window, renderer and draw context,
 * then registers the Impl with Screen and UrlOpener so that their requests reach this window. The
 * frame loop then uses FrameSeconds for the elapsed time, PollInput to turn SDL events into an
 * InputState, and Render to draw and present the world. The methods share the handles in Impl,
 * which are null until Open has set them, hence the null checks. The destructor unregisters the
 * Impl before it frees those handles.
 */
#include "engine/backend/sdl/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <string>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/UrlOpener.h"
#include "engine/World.h"
#include "engine/audio/AudioDevice.h"
#include "engine/backend/sdl/SdlAudioDevice.h"
#include "engine/backend/sdl/SdlDrawContext.h"
#include "engine/render/Cursor.h"
#include "engine/render/FrameFigures.h"
#include "engine/render/RenderPass.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {
// The names the game and the input scripts use for keys.
std::string KeyName(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE: return "Escape";
    case SDLK_AC_BACK: return "Back";
    case SDLK_SPACE: return "Space";
    case SDLK_RETURN: return "Return";
    case SDLK_BACKSPACE: return "Backspace";
    case SDLK_TAB: return "Tab";
    case SDLK_LEFT: return "Left";
    case SDLK_RIGHT: return "Right";
    case SDLK_UP: return "Up";
    case SDLK_DOWN: return "Down";
    default: break;
  }
  // Relies on SDL numbering F1 to F12 in sequence: SDLK_F5 lies 4 above SDLK_F1 and gives "F5".
  if (key >= SDLK_F1 && key <= SDLK_F12) return "F" + std::to_string(key - SDLK_F1 + 1);
  // SDL's letter keycodes are the lower-case characters, while the names used here are capitals:
  // SDLK_c is 2 above SDLK_a and gives "C".
  if (key >= SDLK_a && key <= SDLK_z) return std::string(1, static_cast<char>('A' + (key - SDLK_a)));
  if (key >= SDLK_0 && key <= SDLK_9) return std::string(1, static_cast<char>('0' + (key - SDLK_0)));
  const char* name = SDL_GetKeyName(key);
  return name ? name : "";
}

// SDL counts left, middle, right, but here right is 1 and middle is 2. Other buttons, such as the
// side buttons of a mouse, give -1, which PollInput passes on to Press and Release.
int ButtonIndex(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}
}  // namespace

// The window side of the backend, and the very object that Screen and UrlOpener call back. It has
// no destructor of its own: ~SdlBackend frees the raw SDL handles, in an order that matters.
struct SdlBackend::Impl final : Screen::Controller, UrlOpener::Handler {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<SdlDrawContext> context;
  // The performance counter at the last FrameSeconds call, or at Open before the first one.
  Uint64 lastCounter = 0;
  // Set once Open has installed an audio device, so that a backend which never got that far does
  // not remove one installed by others.
  bool audioOpened = false;
  SDL_Cursor* cursor = nullptr;
  // The Cursor::Version() applied last; ApplyCursor does nothing while it is unchanged.
  long long cursorVersion = -1;

  void ApplyFullscreen(bool fullscreen) override {
    if (window && fullscreen && !(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP)) {
      // The window covers the display itself before it asks for full screen: without a window
      // manager nobody else would resize it, and SDL would report a size the window does not have.
      SDL_Rect display;
      const int index = SDL_GetWindowDisplayIndex(window);
      if (index >= 0 && SDL_GetDisplayBounds(index, &display) == 0 && display.w > 0 && display.h > 0) {
        SDL_SetWindowPosition(window, display.x, display.y);
        SDL_SetWindowSize(window, display.w, display.h);
      }
    }
    if (window) SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Reported at once, so that Screen need not wait for the size event that a later PollInput
    // would handle.
    ReportScreen();
  }
  void ApplyWindowSize(int width, int height) override {
    if (window) SDL_SetWindowSize(window, width, height);
    ReportScreen();
  }
  void ApplyKeepAwake(bool keepAwake) override {
    if (keepAwake) {
      SDL_DisableScreenSaver();
    } else {
      SDL_EnableScreenSaver();
    }
  }

  void ApplyWindowTitle(const std::string& title) override {
    if (window) SDL_SetWindowTitle(window, title.c_str());
  }

  // Tells Screen the desktop size, the drawable size, the scale and the full-screen state. It
  // needs both window and renderer, since the drawable size comes from the renderer.
  void ReportScreen() {
    if (!window || !renderer) return;
    SDL_DisplayMode display;
    const int displayIndex = SDL_GetWindowDisplayIndex(window);
    if (displayIndex >= 0 && SDL_GetDesktopDisplayMode(displayIndex, &display) == 0) {
      Screen::ReportDisplaySize(display.w, display.h);
    }
    int w = 0;
    int h = 0;
    int points = 1;
    int pointsHigh = 1;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    SDL_GetWindowSize(window, &points, &pointsHigh);
    // The scale is drawable pixels per window point: 2560 pixels across 1280 points give 2.0. A
    // width of 0 points gives 1.0 instead of a division by zero.
    Screen::ReportSize(w, h, points > 0 ? static_cast<float>(w) / static_cast<float>(points) : 1.0f);
    Screen::ReportFullscreen((SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0);
  }

  // Shows engine::Cursor's picture when it changed.
  void ApplyCursor() {
    if (cursorVersion == Cursor::Version()) return;
    // Noted before the cursor is made, so a picture that fails is logged once per version and not
    // in every frame.
    cursorVersion = Cursor::Version();
    SDL_ShowCursor(Cursor::Visible() ? SDL_ENABLE : SDL_DISABLE);
    SDL_Cursor* made = nullptr;
    if (const Sprite* sprite = Cursor::Current()) {
      std::string error;
      if (SDL_Surface* surface = SdlDrawContext::SpriteSurface(*sprite, error)) {
        const Vector2 hotspot = Cursor::Hotspot();
        made = SDL_CreateColorCursor(surface, static_cast<int>(hotspot.x), static_cast<int>(hotspot.y));
        if (!made) error = SDL_GetError();
        // SDL copies the picture into the cursor, so the surface is released whether or not the
        // cursor was made.
        SDL_FreeSurface(surface);
      }
      if (!made) Log::Error("cannot show the cursor " + sprite->Id() + ": " + error);
    }
    // The new cursor is set before the old one is freed, so the one in use is not pulled away.
    // When none was made SDL's default is shown, and `cursor` becomes null because the default is
    // not ours to free.
    SDL_SetCursor(made ? made : SDL_GetDefaultCursor());
    if (cursor) SDL_FreeCursor(cursor);
    cursor = made;
  }

  // SDL starts the desktop's opener directly with the address as its argument: no shell.
  bool OpenUrl(const std::string& url) override {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warning(std::string("cannot open the address: ") + SDL_GetError());
    return false;
  }
};

SdlBackend::SdlBackend() : _impl(std::make_unique<Impl>()) {}

// Screen and UrlOpener let go of the Impl first, so no request can reach it while it is taken
// apart. UrlOpener is cleared only if its handler is still this one. The context goes before the
// renderer it draws with, and the renderer before its window.
SdlBackend::~SdlBackend() {
  Screen::SetController(nullptr);
  if (UrlOpener::CurrentHandler() == _impl.get()) UrlOpener::SetHandler(nullptr);
  _impl->context.reset();
  if (_impl->cursor) SDL_FreeCursor(_impl->cursor);
  if (_impl->renderer) SDL_DestroyRenderer(_impl->renderer);
  if (_impl->window) SDL_DestroyWindow(_impl->window);
  // The audio device goes while SDL still runs, since closing it gives SDL's audio subsystem back.
  if (_impl->audioOpened) AudioDevice::Use(nullptr);
  // The window pointer, by now only a mark, tells whether SDL is still to be shut down: where Open
  // fails without a window, it has already dealt with SDL itself.
  if (_impl->window) SDL_Quit();
}

namespace {
// Whether the renderer draws through OpenGL on a rasteriser that runs on the processor (Mesa's
// llvmpipe, softpipe or swrast): what a machine without a graphics card, or a virtual display, has.
bool SdlBackendOpenGlInSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
  const std::string name = info.name;
  // Matching the start of the name takes in "opengl", "opengles" and "opengles2"; other renderers
  // leave here, before anything asks for an OpenGL function.
  if (name.rfind("opengl", 0) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  // Fetched through SDL at run time, so the program need not link to OpenGL. The answer describes
  // the current context, so this must run while the renderer's own is current, as it is right
  // after creation.
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!getString) return false;
  constexpr unsigned int kGlRenderer = 0x1F01;  // GL_RENDERER
  const unsigned char* text = getString(kGlRenderer);
  if (!text) return false;
  std::string gl(reinterpret_cast<const char*>(text));
  // The names searched for below are in lower case, so the text is brought to lower case first.
  std::transform(gl.begin(), gl.end(), gl.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return gl.find("llvmpipe") != std::string::npos || gl.find("softpipe") != std::string::npos ||
         gl.find("swrast") != std::string::npos || gl.find("software rasterizer") != std::string::npos;
}
}  // namespace

// Call it once, before the frame loop. If no window can be made, SDL is shut down here; if only
// the renderer fails, the window stays and the destructor closes both it and SDL.
bool SdlBackend::Open(const Options& options, std::string& error) {
  // "0" turns the disabling off, so high-DPI drawing is allowed. Together with
  // SDL_WINDOW_ALLOW_HIGHDPI it lets the drawable size exceed the window size, which PollInput and
  // ReportScreen account for.
  SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("no display available: ") + SDL_GetError();
    return false;
  }
  // Without a display SDL falls back to drivers that draw nowhere; a player would see nothing.
  std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (driver == "offscreen" || driver == "dummy" || driver == "evdev" || driver == "KMSDRM") {
    // These drivers are refused only when neither variable is set; with either one present,
    // opening goes on.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
      SDL_Quit();
      error = "no display available (set DISPLAY, or use --headless)";
      return false;
    }
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  int x = SDL_WINDOWPOS_CENTERED;
  int y = SDL_WINDOWPOS_CENTERED;
  int width = options.width;
  int height = options.height;
  SDL_Rect display;
  // If the display bounds cannot be read, the centred position and the size from the options stay
  // in force.
  if (options.fullscreen) {
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Made as large as the display from the start: a display without a window manager never
    // resizes the window for full screen, and the picture must fit the window there too.
    if (SDL_GetDisplayBounds(0, &display) == 0 && display.w > 0 && display.h > 0) {
      x = display.x;
      y = display.y;
      width = display.w;
      height = display.h;
    }
  }
  _impl->window = SDL_CreateWindow(options.title.c_str(), x, y, width, height, flags);
  if (!_impl->window) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    SDL_Quit();
    return false;
  }
  // The -1 lets SDL pick the first driver that supports the flags. With vertical sync
  // SDL_RenderPresent may wait for the display, and Render times that call apart from the drawing.
  _impl->renderer = SDL_CreateRenderer(_impl->window, -1, SDL_RENDERER_PRESENTVSYNC);
  // OpenGL drawn by the processor (no graphics card) costs more than SDL's own software renderer:
  // there the game draws in software, unless SDL_RENDER_DRIVER asks for a renderer by name.
  if (_impl->renderer && !std::getenv("SDL_RENDER_DRIVER") && SdlBackendOpenGlInSoftware(_impl->renderer)) {
    Log::Message("no graphics card for OpenGL: the game draws with the software renderer");
    // A window can have only one renderer at a time, so this one must go before the software
    // renderer is created.
    SDL_DestroyRenderer(_impl->renderer);
    // The window's picture goes to the display through shared memory, not through an OpenGL
    // texture drawn by that same processor rasteriser (more than twice the cost of a frame).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    _impl->renderer = SDL_CreateRenderer(_impl->window, -1, SDL_RENDERER_SOFTWARE);
  }
  // Reached with no renderer either when the first creation failed or when the software one just
  // above did.
  if (!_impl->renderer) _impl->renderer = SDL_CreateRenderer(_impl->window, -1, SDL_RENDERER_SOFTWARE);
  if (!_impl->renderer) {
    error = std::string("cannot draw into the window: ") + SDL_GetError();
    return false;
  }
  SDL_SetWindowMinimumSize(_impl->window, 320, 180);
  _impl->context = std::make_unique<SdlDrawContext>(_impl->renderer);
  _impl->ReportScreen();
  Screen::SetController(_impl.get());
  // A title or keep-awake request may have been made before there was a window to act on; Screen
  // still holds it, and it is carried out now.
  if (!Screen::WindowTitle().empty()) _impl->ApplyWindowTitle(Screen::WindowTitle());
  if (Screen::KeepAwake()) _impl->ApplyKeepAwake(true);
  UrlOpener::SetHandler(_impl.get());
  // Starts the frame clock. Left at 0, the first FrameSeconds would return the counter's whole
  // value as one enormous frame.
  _impl->lastCounter = SDL_GetPerformanceCounter();
  // Sound is not needed to play: without a device the game runs silent (one warning).
  AudioDevice::Use(SdlAudioDevice::OpenOrSilent());
  // Set for the silent device too, since that one was also installed with AudioDevice::Use.
  _impl->audioOpened = true;
  return true;
}

void SdlBackend::SetFullscreen(bool fullscreen) { _impl->ApplyFullscreen(fullscreen); }

// SDL_WINDOW_FULLSCREEN_DESKTOP contains the bit of SDL_WINDOW_FULLSCREEN, so the test holds for
// either kind of full screen.
bool SdlBackend::Fullscreen() const {
  return _impl->window && (SDL_GetWindowFlags(_impl->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

// Gives 0 until there is a renderer.
int SdlBackend::Width() const {
  int w = 0;
  int h = 0;
  if (_impl->renderer) SDL_GetRendererOutputSize(_impl->renderer, &w, &h);
  return w;
}

int SdlBackend::Height() const {
  int w = 0;
  int h = 0;
  if (_impl->renderer) SDL_GetRendererOutputSize(_impl->renderer, &w, &h);
  return h;
}

// Empties SDL's event queue into the input, so that everything since the last call falls into this
// frame. The frame number is not needed for live input.
void SdlBackend::PollInput(InputState& input, long long) {
  int windowW = 1;
  int windowH = 1;
  if (_impl->window) SDL_GetWindowSize(_impl->window, &windowW, &windowH);
  float pixelScale = windowW > 0 ? static_cast<float>(Width()) / static_cast<float>(windowW) : 1.0f;
  // SDL gives mouse positions in window points from the top left. With 1280 points shown as
  // 2560x1440 pixels the scale is 2, and a mouse at (100, 50) becomes (200, 1340).
  auto toScreen = [&](int x, int y) {
    // Screen positions are in drawable pixels with the origin at the bottom left.
    return Vector2{static_cast<float>(x) * pixelScale, static_cast<float>(Height()) - static_cast<float>(y) * pixelScale};
  };
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
        // Kept in two places: _quit stays set for QuitRequested, while the input carries the
        // request to the game.
        _quit = true;
        input.quitRequested = true;
        break;
      case SDL_MOUSEMOTION:
        input.mousePosition = toScreen(event.motion.x, event.motion.y);
        break;
      case SDL_MOUSEBUTTONDOWN:
        // The event's own position is used, so the press lands where the button went down even if
        // no motion event came before it.
        input.mousePosition = toScreen(event.button.x, event.button.y);
        input.Press(ButtonIndex(event.button.button));
        break;
      case SDL_MOUSEBUTTONUP:
        input.mousePosition = toScreen(event.button.x, event.button.y);
        input.Release(ButtonIndex(event.button.button));
        break;
      case SDL_MOUSEWHEEL:
        input.mouseScrollDelta += Vector2{static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)};
        break;
      case SDL_KEYDOWN:
        // Repeats of a held key are dropped, so one press gives one KeyDown. Repeated characters
        // still arrive as SDL_TEXTINPUT.
        if (!event.key.repeat) input.KeyDown(KeyName(event.key.keysym.sym));
        break;
      case SDL_KEYUP:
        input.KeyUp(KeyName(event.key.keysym.sym));
        break;
      case SDL_TEXTINPUT:
        input.typedText += event.text.text;
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        // Finger positions are fractions of the window from the top left, so they are multiplied
        // by the drawable size without pixelScale. On 1920x1080, (0.25, 0.25) becomes (480, 810).
        Vector2 p{event.tfinger.x * static_cast<float>(Width()), (1.0f - event.tfinger.y) * static_cast<float>(Height())};
        int id = static_cast<int>(event.tfinger.fingerId);
        TouchPhase phase = event.type == SDL_FINGERDOWN   ? TouchPhase::Began
                           : event.type == SDL_FINGERUP   ? TouchPhase::Ended
                                                          : TouchPhase::Moved;
        auto it = std::find_if(input.touches.begin(), input.touches.end(), [&](const Touch& t) { return t.fingerId == id; });
        if (it == input.touches.end()) {
          input.touches.push_back({id, p, phase});
        } else {
          *it = {id, p, phase};
        }
        break;
      }
      case SDL_WINDOWEVENT:
        // SDL sends this event for changes made by the user and by the program alike, so both
        // kinds reach Screen.
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) _impl->ReportScreen();
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) input.SetFocus(true);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.SetFocus(false);
        break;
      default:
        break;
    }
  }
}

// Each call returns the time since the one before and restarts the measurement, so it must be
// called once per frame; a second call would take away part of the next frame's time. At
// 10,000,000 counts a second, a difference of 160,000 gives 0.016.
double SdlBackend::FrameSeconds() {
  Uint64 now = SDL_GetPerformanceCounter();
  double seconds = static_cast<double>(now - _impl->lastCounter) / static_cast<double>(SDL_GetPerformanceFrequency());
  _impl->lastCounter = now;
  return seconds;
}

void SdlBackend::Render(World& world) {
  if (!_impl->renderer) return;
  _impl->ApplyCursor();
  // Four clock readings make two spans: start to drawn is the drawing, presenting to presented is
  // the hand-over to the display. Reading back pictures falls between them and counts in neither.
  const auto start = FrameFigures::Clock::now();
  _impl->context->BeginFrame();
  RenderPass::Draw(world, *_impl->context);
  const auto drawn = FrameFigures::Clock::now();
  // Read back before the picture is shown: after that the drawing buffer's content is undefined.
  if (_screenshot.Due()) _screenshot.Save(_impl->context->Capture());
  if (Screen::ScreenshotRequested()) SaveRequestedScreenshot(_impl->context->Capture(), Screen::TakeScreenshotRequest());
  // The picture is read back only on request, since copying it from the renderer is slow.
  if (Screen::CaptureRequested()) Screen::DeliverCapture(_impl->context->Capture());
  const auto presenting = FrameFigures::Clock::now();
  SDL_RenderPresent(_impl->renderer);
  const auto presented = FrameFigures::Clock::now();
  FrameFigures::Current().RecordDraw(std::chrono::duration<double>(drawn - start).count(),
                                     std::chrono::duration<double>(presented - presenting).count(),
                                     _impl->context->DrawCalls(), _impl->context->TextureSwitches());
}

}  // namespace engine
