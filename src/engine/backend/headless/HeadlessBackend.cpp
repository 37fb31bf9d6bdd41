/*
 * Draws the world into a picture in memory once a target exists, and serves screenshots and
 * captures from that picture. The target comes from DrawInSoftware, which is called directly, by
 * RequestScreenshot, or by Render when the game asks for a screenshot. The added renderer runs
 * last, with or without a target.
 */
#include "engine/backend/headless/HeadlessBackend.h"

#include <chrono>

#include "engine/Log.h"
#include "engine/render/FrameFigures.h"
#include "engine/render/RenderPass.h"
#include "engine/render/Screen.h"

namespace engine {

bool HeadlessBackend::DrawInSoftware(int width, int height, std::string& error) {
  auto target = OffscreenTarget::Create(width, height, error);
  // The new target replaces the old one only after it was created, so a failure leaves the former
  // picture and screen size in place.
  if (!target) return false;
  _target = std::move(target);
  Screen::ReportSize(width, height);
  return true;
}

bool HeadlessBackend::RequestScreenshot(const std::filesystem::path& file, long long frame, std::string& error) {
  if (!_target && !DrawInSoftware(Screen::Width(), Screen::Height(), error)) return false;
  _screenshot.Request(file, frame);
  return true;
}

void HeadlessBackend::Render(World& world) {
  // A screenshot asked for by the game is drawn in software, from this frame on.
  if (!_target && Screen::ScreenshotRequested()) {
    std::string error;
    if (!DrawInSoftware(Screen::Width(), Screen::Height(), error)) {
      Log::Error("cannot save the screenshot " + Screen::TakeScreenshotRequest().generic_string() + ": " + error);
    }
  }
  if (_target) {
    const auto start = FrameFigures::Clock::now();
    RenderPass::Draw(world, _target->Context());
    // Measured before any picture is saved, so the recorded time covers the draw alone.
    const double seconds = std::chrono::duration<double>(FrameFigures::Clock::now() - start).count();
    FrameFigures::Current().RecordDraw(seconds, 0.0, _target->DrawCalls(), _target->TextureSwitches());
    // The requests are served after the draw, so their pictures show this frame.
    if (_screenshot.Due()) _screenshot.Save(_target->Capture());
    if (Screen::ScreenshotRequested()) SaveRequestedScreenshot(_target->Capture(), Screen::TakeScreenshotRequest());
    if (Screen::CaptureRequested()) Screen::DeliverCapture(_target->Capture());
  }
  if (_renderer) _renderer(world);
}

}  // namespace engine
