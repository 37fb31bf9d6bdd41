#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/PointerEventData.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Vector2.h"

namespace engine {

class World;

namespace ui {

class Graphic;

// Routes the pointer to the UI, once per frame, before any other behaviour's OnFrame (its update
// order is the lowest): canvases are laid out for the screen, the topmost raycast-target graphic
// under the pointer is found (screen-space canvases by sorting order, highest first, then
// world-space ones; inside a canvas later siblings and children are on top, and clipped parts do
// not count), and the pointer hooks are called:
//   - OnPointerEnter / OnPointerExit on every behaviour of the objects the pointer comes onto or
//     leaves (the graphic's object and its parents);
//   - OnPointerDown, on a press, to the first object from the hit one upwards with a behaviour
//     that takes it (Behaviour's own hooks pass the event on);
//   - OnPointerDrag, once the pointer has moved kDragThreshold pixels with the button held, to the
//     first taker upwards from where the press began; when that is another object than the one
//     that took the press, that one gets OnPointerUp at once and no click follows;
//   - OnPointerUp to the object that took the press, on release;
//   - OnPointerClick, on release, to the first taker upwards from the released-on object among
//     the objects the press was on too;
//   - the wheel scrolls the first ScrollRect upwards from the hit object.
// A press also selects the nearest Selectable above the hit (an input field then takes the
// keyboard) and a press elsewhere deselects it.
//
// What the UI takes never reaches the level: PointerOverUI() is true while a raycast target is
// under the pointer, and PointerTakenThisFrame() also while a press that began on the UI is held
// and in the frame it is released. The level's pointer pass asks the latter and does nothing when
// it is true. A world gets an event system with its first canvas when the scene has none.
class EventSystem : public Behaviour {
 public:
  static constexpr int kUpdateOrder = -1000000;
  static constexpr float kDragThreshold = 8.0f;

  // The routing event system of the current world, or null.
  static EventSystem* Current();
  // Makes one in the world when it has none.
  static void Ensure(World& world);
  static bool PointerOverUI();
  static bool PointerTakenThisFrame();

  bool OverUI() const { return _overUI; }
  bool TakenThisFrame() const { return _taken; }
  // The topmost raycast target at a screen point, or null.
  Graphic* Raycast(Vector2 screen) const;
  // The object of the graphic under the pointer this frame, or null.
  SceneObject* Hovered() const { return _hovered.Get(); }
  SceneObject* Selected() const { return _selected.Get(); }
  // Deselects the old object's selectables and selects the new one's.
  void SetSelected(SceneObject* object);

  int UpdateOrder() const override { return kUpdateOrder; }
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;

 private:
  enum class Hook { Enter, Exit, Down, Up, Click, Drag };
  // Calls the hook on every live behaviour of the object; true when one took it.
  static bool Send(SceneObject& object, Hook hook, PointerEventData& data);
  // The first object of the chain that takes the hook, or null.
  static SceneObject* Bubble(const std::vector<SceneObject*>& chain, Hook hook, PointerEventData& data);
  static std::vector<SceneObject*> Chain(SceneObject* object);
  void LayOutCanvases();
  void UpdateHover(SceneObject* hit, PointerEventData& data);
  void Press(SceneObject* hit, PointerEventData& data);
  void Drag(PointerEventData& data);
  void Release(SceneObject* hit, PointerEventData& data);
  PointerEventData Data(Vector2 position) const;

  Ref<SceneObject> _hovered;
  std::vector<Ref<SceneObject>> _entered;  // the hovered object and its parents, innermost first
  std::vector<Ref<SceneObject>> _pressChain;
  Ref<SceneObject> _pressed;
  Ref<SceneObject> _dragTarget;
  Ref<SceneObject> _selected;
  Vector2 _pressPosition{};
  Vector2 _lastPosition{};
  bool _pressOnUI = false;
  bool _dragging = false;
  bool _clickEligible = false;
  bool _overUI = false;
  bool _taken = false;
};

}  // namespace ui
}  // namespace engine
