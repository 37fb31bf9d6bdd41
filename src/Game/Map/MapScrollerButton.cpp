/*
 * Scrolls a view while a pointer is held: press and release only set a flag, and OnFrame does the
 * moving.
 */
#include "Game/Map/MapScrollerButton.h"

#include "engine/content/Registration.h"

namespace Map {

void MapScrollerButton::Describe(engine::TypeDescription<MapScrollerButton>& d) {
  d.Field("mapScrollRect", &MapScrollerButton::_mapScrollRect);
  d.Field("scrollDirection", &MapScrollerButton::_scrollDirection);
}

void MapScrollerButton::OnPointerDown(engine::PointerEventData&) { _active = true; }

void MapScrollerButton::OnPointerUp(engine::PointerEventData&) { _active = false; }

void MapScrollerButton::OnFrame() {
  if (!_active) return;
  engine::ui::ScrollRect* view = _mapScrollRect.Get();
  // A sensitivity of 0 would divide by zero: such a view does not scroll.
  if (!view || view->ScrollSensitivity() == 0.0f) return;
  // A higher sensitivity makes a smaller step. With sensitivity 10 and direction (1, 0) the
  // divisor is 100, so each held frame adds 0.01 to the normalized horizontal position.
  const float divisor = view->ScrollSensitivity() * 10.0f;
  const engine::Vector2 step{_scrollDirection.x / divisor, _scrollDirection.y / divisor};
  const engine::Vector2 position = view->NormalizedPosition();
  view->SetNormalizedPosition({position.x + step.x, position.y + step.y});
}

}  // namespace Map

ENGINE_REGISTER_COMPONENT(Map::MapScrollerButton, "MapScrollerButton")
