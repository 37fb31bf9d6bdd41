/*
 * Polls two debug keys each frame and, while the panel is up, keeps rewriting its text from
 * averaged frame figures. Both depend on the cheats switch: OnFrame returns before reading a key,
 * and SetShown refuses to open. SetShown, OnFrame and WriteFigures share _shown and _lastWrite,
 * which decide whether and when the text is written again.
 */
#include "Game/Level/Diagnostics/DiagnosticsOverlay.h"

#include <cstdio>
#include <ctime>

#include "Game/Profile/ProfileLocation.h"
#include "Vantor/Common/Cheats.h"
#include "Vantor/Common/Localization/LocalizationManager.h"
#include "engine/Files.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/content/Registration.h"
#include "engine/render/FrameFigures.h"
#include "engine/render/Screen.h"

namespace Level {

namespace {
std::string DiagnosticsOverlayLabel(const char* key) {
  return Vantor::Common::Localization::LocalizationManager::GetString(key);
}
}  // namespace

void DiagnosticsOverlay::Describe(engine::TypeDescription<DiagnosticsOverlay>& d) {
  d.Field("panel", &DiagnosticsOverlay::_panel);
  d.Field("figures", &DiagnosticsOverlay::_figures);
}

// Passing the stored flag back through SetShown brings the panel object in line with it, so a
// panel authored as active is hidden on the first enabling.
void DiagnosticsOverlay::OnEnabled() { SetShown(_shown); }

void DiagnosticsOverlay::SetShown(bool shown) {
  // A request to open while cheats are off is stored as false, so Shown() agrees with the panel.
  _shown = shown && Vantor::Common::Cheats::Enabled();
  if (auto* panel = _panel.Get()) panel->SetActive(_shown);
  if (_shown) WriteFigures();
}

void DiagnosticsOverlay::OnFrame() {
  if (!Vantor::Common::Cheats::Enabled()) return;
  if (engine::Input::GetKeyDown(ToggleKey)) SetShown(!_shown);
  if (engine::Input::GetKeyDown(ScreenshotKey)) engine::Screen::RequestScreenshot(NextScreenshotFile());
  // After a write at 10.0 the next comes on the first frame at or past 10.5. Opening the panel
  // above has just written, so this does not write twice in one frame.
  if (_shown && engine::Time::RealTime() - _lastWrite >= WriteInterval) WriteFigures();
}

void DiagnosticsOverlay::WriteFigures() {
  _lastWrite = engine::Time::RealTime();
  if (auto* text = _figures.Get()) text->SetText(FiguresText());
}

std::string DiagnosticsOverlay::FiguresText() {
  const engine::FrameFigures::Recent recent = engine::FrameFigures::Current().RecentMean(MeanFrames);
  const engine::FrameFigures::Frame& f = recent.mean;
  char line[256];
  // The size limit cuts long translated labels off at 255 characters instead of overrunning the
  // buffer. Times are turned from seconds to milliseconds, so 0.0125 reads 12.50 ms.
  std::snprintf(line, sizeof line, "%s %.1f\n%s %.2f ms   %s %.2f ms   %s %.2f ms\n%s %d   %s %d   %s %d",
                DiagnosticsOverlayLabel("debug_fps").c_str(), recent.fps,
                DiagnosticsOverlayLabel("debug_logic").c_str(), static_cast<double>(f.logicSeconds) * 1000.0,
                DiagnosticsOverlayLabel("debug_draw").c_str(), static_cast<double>(f.drawSeconds) * 1000.0,
                DiagnosticsOverlayLabel("debug_present").c_str(), static_cast<double>(f.presentSeconds) * 1000.0,
                DiagnosticsOverlayLabel("debug_objects").c_str(), f.objects,
                DiagnosticsOverlayLabel("debug_routines").c_str(), f.routines,
                DiagnosticsOverlayLabel("debug_draw_calls").c_str(), f.drawCalls);
  return line;
}

std::filesystem::path DiagnosticsOverlay::NextScreenshotFile() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
  const std::filesystem::path folder = Profile::ProfileLocation::Directory();
  std::filesystem::path file = folder / ("screenshot-" + std::string(stamp) + ".png");
  // The stamp only resolves whole seconds, so a second shot within one gets "-2", then "-3", until
  // a name is free.
  for (int n = 2; engine::Files::Exists(file); ++n) {
    file = folder / ("screenshot-" + std::string(stamp) + "-" + std::to_string(n) + ".png");
  }
  return file;
}

}  // namespace Level

ENGINE_REGISTER_COMPONENT(Level::DiagnosticsOverlay, "DiagnosticsOverlay")
