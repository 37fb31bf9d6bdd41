/*
 * Shows a shrunk, blurred copy of the screen on the object's image until Hide() fades it out.
 * OnFirstFrame() asks for the capture, and OnCaptured() receives it later, has Blurred() make the
 * small picture and hands the image a sprite of it. Hide() starts HideRoutine(), which waits, then
 * leaves the fade to a tween sequence. Capture and hiding may overlap, so _hiding and _sprite
 * decide whether a picture that arrives is still used.
 */
#include "Game/Presentation/BlackRect.h"

#include <algorithm>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/Methods.h"
#include "engine/Waits.h"
#include "engine/content/Registration.h"
#include "engine/render/Screen.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace Presentation {

namespace {
// One pass of a box blur along rows (dx = 1) or columns, clamped at the edges.
void BlackRectBoxPass(const std::vector<float>& from, std::vector<float>& to, int width, int height, int radius,
                      bool rows) {
  const int length = rows ? width : height;
  const int lines = rows ? height : width;
  const float scale = 1.0f / static_cast<float>(2 * radius + 1);
  for (int line = 0; line < lines; ++line) {
    for (int channel = 0; channel < 4; ++channel) {
      auto at = [&](int i) {
        // Indices past either end read the edge pixel. With radius 2, the window of pixel 0 counts
        // that pixel three times, then pixels 1 and 2, still five samples for the scale of 1/5.
        const int c = std::clamp(i, 0, length - 1);
        const int x = rows ? c : line;
        const int y = rows ? line : c;
        return (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4 +
               static_cast<size_t>(channel);
      };
      float sum = 0.0f;
      for (int i = -radius; i <= radius; ++i) sum += from[at(i)];
      for (int i = 0; i < length; ++i) {
        to[at(i)] = sum * scale;
        // The window slides by adding the sample that enters and taking off the one that leaves,
        // so the cost per pixel does not grow with the radius. The leaving sample may already have
        // been written in the output, hence `from` and `to` must be different buffers.
        sum += from[at(i + radius + 1)] - from[at(i - radius)];
      }
    }
  }
}
}  // namespace

void BlackRect::Describe(engine::TypeDescription<BlackRect>& d) { d.Optional("tint", &BlackRect::_tint); }

void BlackRect::Init() { _image = engine::Ref<engine::ui::Image>(GetSceneObject().GetComponent<engine::ui::Image>()); }

void BlackRect::OnFirstFrame() {
  if (Captured()) return;
  // The first frame drawn after this one holds the scene as it opens; the backdrop is still clear.
  engine::Ref<BlackRect> self(this);
  // The callback holds a Ref instead of `this`, since the backdrop may be destroyed before the
  // picture arrives.
  engine::Screen::RequestCapture([self](const engine::Image& picture) {
    if (BlackRect* backdrop = self.Get()) backdrop->OnCaptured(picture);
  });
}

void BlackRect::OnDestroyed() {
  // Hiding may be in its wait or in its fade, so both the routine and the sequence are ended
  // before the base class cleans up.
  StopRoutine(_hideCoroutine);
  if (_sequence) _sequence->Kill();
  SceneSingleton<BlackRect>::OnDestroyed();
}

void BlackRect::OnCaptured(const engine::Image& picture) {
  engine::ui::Image* image = _image.Get();
  // Once the backdrop is going, a late copy is not shown.
  if (!image || picture.Empty() || _hiding || Captured()) return;
  auto blurred = std::make_shared<const engine::Image>(Blurred(picture, Shrink, BlurRadius));
  _sprite = std::make_unique<engine::Sprite>(blurred);
  // The image gets a plain pointer; _sprite remains the owner and has to live as long as the image
  // shows it.
  image->SetSprite(_sprite.get());
  image->SetColor(_tint);
}

void BlackRect::Hide() {
  // The handle is set while the routine waits, so a repeated call in that time starts no second
  // one.
  if (!_hideCoroutine) _hideCoroutine = StartRoutine(HideRoutine());
  // The first child goes at once, without the delay or the fade.
  if (GetTransform().ChildCount() > 0) GetTransform().GetChild(0)->GetSceneObject().SetActive(false);
}

engine::Routine BlackRect::HideRoutine() {
  // Set before the wait, so a capture that arrives during the delay is already refused by
  // OnCaptured().
  _hiding = true;
  co_await engine::Seconds(HideDelay);
  if (_sequence) _sequence->Kill();
  engine::ui::Image* image = _image.Get();
  if (image) {
    _sequence = engine::Sequence::Create();
    _sequence->Append(engine::Tweens::ToColor(*image, engine::Color{1.0f, 1.0f, 1.0f, 0.0f}, FadeSeconds));
    engine::Ref<engine::ui::Image> faded(image);
    _sequence->AppendCallback([faded] {
      if (engine::ui::Image* done = faded.Get()) done->SetEnabled(false);
    });
    _sequence->Play();
  }
  // The routine ends here while the fade runs on under _sequence.
  _hideCoroutine = {};
}

engine::Image BlackRect::Blurred(const engine::Image& picture, int shrink, int radius) {
  engine::Image small;
  // Negative sizes count as 0, because a cast to size_t would turn them into huge numbers. A
  // buffer shorter than its stated size gives an empty picture instead of reads past its end.
  const size_t expected = static_cast<size_t>(std::max(picture.width, 0)) * static_cast<size_t>(std::max(picture.height, 0)) * 4;
  if (picture.Empty() || shrink < 1 || picture.rgba.size() < expected) return small;
  // With shrink 8, 1920 × 1080 becomes 240 × 135; a side shorter than `shrink` still keeps one
  // pixel.
  small.width = std::max(1, picture.width / shrink);
  small.height = std::max(1, picture.height / shrink);
  const size_t count = static_cast<size_t>(small.width) * static_cast<size_t>(small.height) * 4;
  std::vector<float> a(count, 0.0f);
  std::vector<float> b(count, 0.0f);
  // Each pixel of the small picture is the mean of its block of the picture.
  for (int y = 0; y < small.height; ++y) {
    for (int x = 0; x < small.width; ++x) {
      // Block edges are found by proportion, so a remainder is spread over the blocks and no
      // source column is lost: width 20 with shrink 8 gives two columns, from 0 to 10 and from 10
      // to 20.
      const int x0 = x * picture.width / small.width;
      const int x1 = std::max(x0 + 1, (x + 1) * picture.width / small.width);
      const int y0 = y * picture.height / small.height;
      const int y1 = std::max(y0 + 1, (y + 1) * picture.height / small.height);
      float sum[4] = {0, 0, 0, 0};
      for (int py = y0; py < y1; ++py) {
        const std::uint8_t* row = picture.rgba.data() + (static_cast<size_t>(py) * static_cast<size_t>(picture.width)) * 4;
        for (int px = x0; px < x1; ++px) {
          for (int c = 0; c < 4; ++c) sum[c] += row[static_cast<size_t>(px) * 4 + static_cast<size_t>(c)];
        }
      }
      const float n = static_cast<float>((x1 - x0) * (y1 - y0));
      const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(small.width) + static_cast<size_t>(x)) * 4;
      for (int c = 0; c < 4; ++c) a[at + static_cast<size_t>(c)] = sum[c] / n;
    }
  }
  // Three box passes each way come close to a Gaussian blur.
  if (radius > 0) {
    for (int pass = 0; pass < 3; ++pass) {
      // Rows go from a to b and columns back from b to a, so the result of each pass ends in a,
      // which is read below.
      BlackRectBoxPass(a, b, small.width, small.height, radius, true);
      BlackRectBoxPass(b, a, small.width, small.height, radius, false);
    }
  }
  small.rgba.resize(count);
  for (size_t i = 0; i < count; ++i) {
    // Adding 0.5 before the cut to a whole number rounds to the nearest: 127.6 becomes 128.
    small.rgba[i] = static_cast<std::uint8_t>(std::clamp(a[i] + 0.5f, 0.0f, 255.0f));
  }
  return small;
}

}  // namespace Presentation

ENGINE_REGISTER_COMPONENT(Presentation::BlackRect, "BlackRect")
ENGINE_REGISTER_METHOD(Presentation::BlackRect, "Show", &Presentation::BlackRect::Show)
ENGINE_REGISTER_METHOD(Presentation::BlackRect, "Hide", &Presentation::BlackRect::Hide)
ENGINE_REGISTER_METHOD(Presentation::BlackRect, "Click", &Presentation::BlackRect::Click)
