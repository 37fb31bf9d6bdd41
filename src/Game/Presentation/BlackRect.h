#pragma once

#include <memory>

#include "Game/Main/IWindowBackdrop.h"
#include "Vantor/Utils/Singleton/SceneSingleton.h"
#include "engine/Callbacks.h"
#include "engine/Color.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/content/TypeDescription.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"

namespace engine {
class Sequence;
namespace ui {
class Image;
}
}  // namespace engine

namespace Presentation {

// The backdrop of a scene's windows: a full-screen UI image showing a blurred copy of the scene's
// first drawn frame, visible from the start of the scene. The first window to open over no other
// (and the dialog screen when its last dialog closes) hides it: 0.1 s later it fades to clear
// white over 0.7 s and its image switches off; once hidden it stays hidden. The copy is taken
// once, shrunk by `Shrink` on the processor and blurred there; drawn stretched, it stays soft. A
// backend that draws nothing gives no copy, and the image keeps its authored colour.
//
//   {"type": "Image", "color": "#FFFFFF00", "raycastTarget": false}, {"type": "BlackRect"}
class BlackRect : public Vantor::Utils::Singleton::SceneSingleton<BlackRect>, public ::Main::IWindowBackdrop {
 public:
  static constexpr float HideDelay = 0.1f;
  static constexpr float FadeSeconds = 0.7f;
  static constexpr int Shrink = 8;
  static constexpr int BlurRadius = 2;

  // Authored fields: tint (the colour the copy is drawn with, default a dimming grey).
  static void Describe(engine::TypeDescription<BlackRect>& d);

  void Init() override;
  void OnFirstFrame() override;
  void OnDestroyed() override;

  // Nothing: the backdrop is visible from the start of its scene.
  void Show() {}
  void Hide() override;
  void Click() { OnClick.Raise(); }

  engine::Callbacks<> OnClick;

  // Whether the copy of the screen has arrived, and the picture made of it.
  bool Captured() const { return _sprite != nullptr; }
  const engine::Sprite* CapturedSprite() const { return _sprite.get(); }
  bool Hiding() const { return _hiding; }

  // `picture` made `shrink` times smaller (each pixel the mean of its block) and then blurred by
  // three passes of a box of `radius` pixels each way.
  static engine::Image Blurred(const engine::Image& picture, int shrink, int radius);

 private:
  void OnCaptured(const engine::Image& picture);
  engine::Routine HideRoutine();

  engine::Ref<engine::ui::Image> _image;
  engine::Color _tint{0.62f, 0.6f, 0.58f, 1.0f};
  std::unique_ptr<engine::Sprite> _sprite;
  std::shared_ptr<engine::Sequence> _sequence;
  engine::RoutineHandle _hideCoroutine;
  bool _hiding = false;
};

}  // namespace Presentation
