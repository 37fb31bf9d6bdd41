#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "engine/content/TypeDescription.h"
#include "engine/ui/ScrollRect.h"

namespace Map {

// An arrow at the map's edge: while it is held down the map scrolls every frame by scrollDirection
// divided by the scroll view's sensitivity and by 10 (per frame, whatever the frame time).
//
//   {"type": "MapScrollerButton", "mapScrollRect": "#map/ScrollRect", "scrollDirection": [1, 0]}
class MapScrollerButton : public engine::Behaviour {
 public:
  // Authored fields: mapScrollRect (required), scrollDirection (required).
  static void Describe(engine::TypeDescription<MapScrollerButton>& d);

  void OnPointerDown(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;
  void OnDisabled() override { _active = false; }
  void OnFrame() override;

  bool Held() const { return _active; }
  engine::Vector2 ScrollDirection() const { return _scrollDirection; }

 private:
  engine::Ref<engine::ui::ScrollRect> _mapScrollRect;
  engine::Vector2 _scrollDirection;
  bool _active = false;
};

}  // namespace Map
