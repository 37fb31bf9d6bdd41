/*
 * Fits the camera's picture to a wanted aspect ratio and converts between window and picture
 * coordinates. OnCreated picks the camera, Evaluate chooses the ratio whenever the window size
 * changes, and SetCamera turns it into a viewport, with a second camera behind it for the bars.
 * The ratio and both cameras live in one state shared by all instances, which the static functions
 * read.
 */
#include "Game/Presentation/Aspect.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/Input.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/content/Registration.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace Presentation {

namespace {
struct AspectState {
  float wantedAspectRatio = Aspect::kDefaultRatio;
  engine::Ref<engine::Camera> cam;
  engine::Ref<engine::Camera> backgroundCam;
};
// A static inside a function is built on first use, so callers do not depend on the order in which
// files initialise their globals.
AspectState& AspectShared() {
  static AspectState state;
  return state;
}
}  // namespace

void Aspect::Describe(engine::TypeDescription<Aspect>& d) {
  d.Optional("wantedAspectRatio", &Aspect::_wantedAspectRatio);
}

// Cuts to two decimals so that nearly equal ratios match: 1366 by 768 gives 1.778 and 16:9 gives
// 1.777, and both become 1.77.
float Aspect::Cut(float ratio) { return std::floor(ratio * 100.0f) / 100.0f; }

void Aspect::OnCreated() {
  engine::Camera* own = GetSceneObject().GetComponent<engine::Camera>();
  // On an object without a camera of its own, the component drives the main camera.
  engine::Camera* cam = own ? own : engine::Camera::Main();
  AspectShared().cam = engine::Ref<engine::Camera>(cam);
  if (!cam) return;
  Evaluate();
}

void Aspect::Evaluate() {
  const int width = engine::Screen::Width();
  const int height = engine::Screen::Height();
  // A minimised window has no height: the last layout stays.
  if (width <= 0 || height <= 0) return;
  _seenWidth = width;
  _seenHeight = height;
  const float a = static_cast<float>(width) / static_cast<float>(height);
  // Only a screen wider than kWideScreen is held to the authored ratio; any other wants its own
  // ratio, which SetCamera finds equal and fills completely.
  AspectShared().wantedAspectRatio = a > kWideScreen ? _wantedAspectRatio : a;
  SetCamera();
}

void Aspect::OnFrame() {
  if (!AspectShared().cam) return;
  // J forces the authored ratio on a screen of any shape; it stays in force until a change of
  // window size leads to Evaluate.
  if (engine::Input::GetKey("J")) {
    AspectShared().wantedAspectRatio = _wantedAspectRatio;
    SetCamera();
    return;
  }
  if (engine::Screen::Width() != _seenWidth || engine::Screen::Height() != _seenHeight) Evaluate();
}

void Aspect::SetCamera() {
  engine::Camera* cam = AspectShared().cam.Get();
  const int width = engine::Screen::Width();
  const int height = engine::Screen::Height();
  if (!cam || width <= 0 || height <= 0) return;
  const float a = static_cast<float>(width) / static_cast<float>(height);
  const float r = AspectShared().wantedAspectRatio;
  // Written as a negation so that NaN is refused along with zero and negative values before r is
  // used as a divisor.
  if (!(r > 0.0f)) return;
  if (Cut(a) == Cut(r)) {
    cam->SetViewport({0.0f, 0.0f, 1.0f, 1.0f});
    if (engine::Camera* bars = AspectShared().backgroundCam.Get()) {
      GetSceneObject().GetWorld().Destroy(&bars->GetSceneObject());
    }
    // Cleared so that a later layout with bars creates a new background camera.
    AspectShared().backgroundCam = nullptr;
    return;
  }
  if (r < a) {
    // The window is too wide, so bars stand left and right: a = 2.0 and r = 1.5 give a width of
    // 0.75 starting at 0.125.
    cam->SetViewport({(1.0f - r / a) * 0.5f, 0.0f, r / a, 1.0f});
  } else {
    // The window is too tall, so bars lie above and below: a = 1.5 and r = 2.0 give a height of
    // 0.75 starting at 0.125.
    cam->SetViewport({0.0f, (1.0f - a / r) * 0.5f, 1.0f, a / r});
  }
  if (!AspectShared().backgroundCam) {
    engine::SceneObject* object = GetSceneObject().GetWorld().CreateObject("BackgroundCam");
    auto* bars = object->AddComponent<engine::Camera>();
    // The lowest depth puts this camera behind the game's; it clears to black and draws no
    // objects, so it shows only where the game's viewport does not reach.
    bars->SetDepth(static_cast<float>(INT_MIN));
    bars->SetClearMode(engine::CameraClearMode::Color);
    bars->SetClearColor({0.0f, 0.0f, 0.0f, 1.0f});
    bars->SetDrawsRenderables(false);
    AspectShared().backgroundCam = engine::Ref<engine::Camera>(bars);
  }
}

void Aspect::OnDestroyed() {
  // An instance that borrowed the main camera has none of its own to match, so the shared
  // reference stays.
  if (AspectShared().cam.Get() == GetSceneObject().GetComponent<engine::Camera>()) AspectShared().cam = nullptr;
}

float Aspect::WantedAspectRatio() { return AspectShared().wantedAspectRatio; }
engine::Camera* Aspect::Cam() { return AspectShared().cam.Get(); }
engine::Camera* Aspect::BackgroundCam() { return AspectShared().backgroundCam.Get(); }

engine::Rect Aspect::ScreenRect() {
  const engine::Camera* cam = Cam();
  const float width = static_cast<float>(engine::Screen::Width());
  const float height = static_cast<float>(engine::Screen::Height());
  const engine::Rect v = cam ? cam->Viewport() : engine::Rect{0.0f, 0.0f, 1.0f, 1.0f};
  // Viewport fractions become whole pixels, cut toward zero: 0.125 of 1001 pixels is 125.125 and
  // gives 125.
  return {std::trunc(v.x * width), std::trunc(v.y * height), std::trunc(v.width * width), std::trunc(v.height * height)};
}

int Aspect::ScreenHeight() { return static_cast<int>(ScreenRect().height); }
int Aspect::ScreenWidth() { return static_cast<int>(ScreenRect().width); }
int Aspect::XOffset() { return static_cast<int>(ScreenRect().x); }
int Aspect::YOffset() { return static_cast<int>(ScreenRect().y); }

engine::Vector2 Aspect::MousePosition() {
  const engine::Vector2 pointer = engine::Input::MousePosition();
  // Measured from the picture's corner, so a pointer over the left or lower bar comes out
  // negative.
  return {pointer.x - static_cast<float>(XOffset()), pointer.y - static_cast<float>(YOffset())};
}

engine::Vector2 Aspect::GuiMousePosition(engine::Vector2 pointer) {
  const engine::Rect r = ScreenRect();
  // Stays in window coordinates, unlike MousePosition: with the picture spanning x from 125 to
  // 875, a pointer at 50 becomes 125.
  return {std::clamp(pointer.x, r.x, r.x + r.width), std::clamp(pointer.y, r.y, r.y + r.height)};
}

engine::Vector2 Aspect::GuiMousePosition() { return GuiMousePosition(engine::Input::MousePosition()); }

}  // namespace Presentation

ENGINE_REGISTER_COMPONENT(Presentation::Aspect, "Aspect")
