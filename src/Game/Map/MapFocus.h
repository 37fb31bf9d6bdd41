#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/content/TypeDescription.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Map {

// Scrolls the map so that an element is in view: the selection marker one frame after the map
// opens, and whatever a tutorial asks for through FocusOn.
//
//   {"type": "MapFocus", "selector": "#marker/RectTransform", "mapImage": "#picture/RectTransform"}
class MapFocus : public engine::Behaviour {
 public:
  // Authored fields: selector (required), mapImage (required).
  static void Describe(engine::TypeDescription<MapFocus>& d);

  void OnCreated() override;
  void OnFirstFrame() override;

  // With W the map picture's width, S the screen width and P the element's anchored horizontal
  // position, scrolls to (((W - S) / 2 + P) / (W - S), 0); when W equals S nothing moves.
  void FocusOn(engine::ui::RectTransform* element);

  engine::Ref<engine::ui::RectTransform> selector;
  engine::Ref<engine::ui::RectTransform> mapImage;
  engine::Ref<engine::ui::ScrollRect> scrollRect;
  // The horizontal position set last.
  float x = 0.0f;

 private:
  engine::Routine FocusOnSelector();
};

}  // namespace Map
