/*
 * Converts an element's anchored position into a normalized scroll position, once for the selector
 * after the map opens and again for each call of FocusOn.
 */
#include "Game/Map/MapFocus.h"

#include "engine/SceneObject.h"
#include "engine/Waits.h"
#include "engine/content/Registration.h"
#include "engine/render/Screen.h"

namespace Map {

void MapFocus::Describe(engine::TypeDescription<MapFocus>& d) {
  d.Field("selector", &MapFocus::selector);
  d.Field("mapImage", &MapFocus::mapImage);
}

void MapFocus::OnCreated() { scrollRect = GetSceneObject().GetComponent<engine::ui::ScrollRect>(); }

void MapFocus::OnFirstFrame() { StartRoutine(FocusOnSelector()); }

engine::Routine MapFocus::FocusOnSelector() {
  // The map places its selection marker before its first frame; focus once that has happened.
  co_await engine::NextFrame();
  FocusOn(selector.Get());
}

void MapFocus::FocusOn(engine::ui::RectTransform* element) {
  engine::ui::ScrollRect* view = scrollRect.Get();
  engine::ui::RectTransform* picture = mapImage.Get();
  if (!element || !view || !picture) return;
  const float range = picture->Size().x - static_cast<float>(engine::Screen::Width());
  if (range == 0.0f) return;
  // Position 0 gives 0.5, the middle. For a picture 3000 wide, a screen 1000 wide and an element
  // at 500, range is 2000 and x is (1000 + 500) / 2000 = 0.75.
  x = (range * 0.5f + element->AnchoredPosition().x) / range;
  view->SetNormalizedPosition({x, 0.0f});
}

}  // namespace Map

ENGINE_REGISTER_COMPONENT(Map::MapFocus, "MapFocus")
