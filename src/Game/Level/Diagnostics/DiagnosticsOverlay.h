#pragma once

#include <filesystem>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/content/TypeDescription.h"
#include "engine/ui/Text.h"

namespace Level {

// The frame-time overlay and the screenshot key, for developers and testers: nothing of it works
// while cheats are off. ToggleKey shows or hides the overlay, which writes twice a second the
// figures of the latest frames (frames per second, the logic, drawing and presenting time of a
// frame, the scene objects, the waiting routines, the draw calls). ScreenshotKey saves the next
// frame drawn as a PNG file in the profiles folder.
class DiagnosticsOverlay : public engine::Behaviour {
 public:
  static constexpr const char* ToggleKey = "F2";
  static constexpr const char* ScreenshotKey = "F12";
  // Frames averaged, and real seconds between two writes of the figures.
  static constexpr int MeanFrames = 30;
  static constexpr double WriteInterval = 0.5;

  // Authored fields: panel (the object shown and hidden), figures (its text).
  static void Describe(engine::TypeDescription<DiagnosticsOverlay>& d);

  void OnEnabled() override;
  void OnFrame() override;

  bool Shown() const { return _shown; }
  void SetShown(bool shown);
  // Writes the latest figures into the text now.
  void WriteFigures();
  // The figures as the overlay writes them, with the labels of the current language.
  static std::string FiguresText();
  // A file of the profiles folder not taken yet, named for the moment: "screenshot-YYYYMMDD-HHMMSS.png"
  // (with "-N" before the extension when that is taken).
  static std::filesystem::path NextScreenshotFile();

 private:
  engine::Ref<engine::SceneObject> _panel;
  engine::Ref<engine::ui::Text> _figures;
  bool _shown = false;
  double _lastWrite = -1.0;
};

}  // namespace Level
