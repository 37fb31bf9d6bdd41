#pragma once

#include "Vantor/Utils/Singleton/ApplicationSingleton.h"
#include "engine/Callbacks.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/content/TypeDescription.h"
#include "engine/ui/Image.h"

namespace Vantor::Common::SceneManagement {
class SceneSwitcherEvent;
}

namespace Startup {

// The progress screen shown while the scene switcher changes scenes:
//
//   {"type": "Preloader", "progress": "#bar/Image", "text": "#loadingText"}
//
// Hidden until a switch starts. Loading fills the first half of the bar (a progress event p raises
// the fill to p x 0.5); when the new scene is active the bar goes on from 0.5 by 0.08 every 0.1 s
// of real time until it is full (seven steps), then PreloaderCloseHandler is raised and the screen
// hides. An application singleton: its object lives until the application ends, when the profile
// store's final save is run explicitly (the application ends right after).
class Preloader : public Vantor::Utils::Singleton::ApplicationSingleton<Preloader> {
 public:
  static constexpr float LoadingShare = 0.5f;
  static constexpr float ClosingStep = 0.08f;
  static constexpr double ClosingInterval = 0.1;

  static void Describe(engine::TypeDescription<Preloader>& d);
  // Raised when the progress screen has finished.
  static engine::Callbacks<>& PreloaderCloseHandler();
  // Whether the progress screen of this run is on screen (false while there is none).
  static bool Visible();

  void Init() override;
  void OnDestroyed() override;

  // The bar's fill, 0..1 (the bar itself stops at 1).
  float Fill() const { return _fill; }
  bool Shown() const;

 private:
  void OnSceneSwitcherEvent(const Vantor::Common::SceneManagement::SceneSwitcherEvent& event);
  void SetFill(float fill);
  engine::Routine Close();

  engine::Ref<engine::ui::Image> _progress;
  engine::Ref<engine::SceneObject> _text;
  float _fill = 0.0f;
  engine::RoutineHandle _closing;
  bool _listening = false;
};

}  // namespace Startup
