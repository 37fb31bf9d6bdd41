/*
 * Turns the mouse state of each frame into pointer hooks on scene objects. A frame lays out the
 * canvases, finds the topmost graphic under the pointer, then handles hover, press, drag, release
 * and scroll in that order, so hits are tested against the current layout. Press records the
 * objects under the pointer and which one took the press; Drag and Release work from that record
 * until Release clears it. Hooks can destroy objects, so targets kept from one frame to the next
 * are held as Ref. A static list of enabled systems decides which one runs for the current world.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/World.h"
#include "engine/content/Registration.h"
#include "engine/render/RenderPass.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace ui {
namespace {
std::vector<Ref<EventSystem>>& Systems() {
  static std::vector<Ref<EventSystem>> systems;
  return systems;
}

const char* HookName(int hook) {
  // Indexed by the value of Hook, so the order must match the enum.
  static const char* names[] = {"OnPointerEnter", "OnPointerExit", "OnPointerDown",
                                "OnPointerUp",    "OnPointerClick", "OnPointerDrag"};
  return names[hook];
}

// World-space canvases of the world, topmost first.
std::vector<Canvas*> WorldCanvases(const World& world) {
  std::vector<Canvas*> canvases;
  RenderRegistry* registry = RenderRegistry::Find(world);
  if (!registry) return canvases;
  // The draw order is a total order, so the canvases sorted alone keep their places relative to
  // each other; sorting every renderable of the level for them cost more than the rest of this.
  static thread_local std::vector<Renderable*> eventSystemCanvasRenderables;
  static thread_local std::vector<Renderable*> eventSystemCanvasOrder;
  eventSystemCanvasRenderables.clear();
  for (Renderable* renderable : registry->Renderables()) {
    if (dynamic_cast<Canvas*>(renderable)) eventSystemCanvasRenderables.push_back(renderable);
  }
  RenderPass::DrawOrder(eventSystemCanvasRenderables, eventSystemCanvasOrder);
  // Walked backwards because the draw order ends with the topmost. Only canvases passed the filter
  // above, so the static_cast holds.
  for (auto it = eventSystemCanvasOrder.rbegin(); it != eventSystemCanvasOrder.rend(); ++it) {
    canvases.push_back(static_cast<Canvas*>(*it));
  }
  return canvases;
}

bool Contains(const std::vector<Ref<SceneObject>>& list, const SceneObject* object) {
  return std::any_of(list.begin(), list.end(), [&](const Ref<SceneObject>& r) { return r.Get() == object; });
}
}  // namespace

// Gives the first enabled system of the current world, in the order they were enabled. With A then
// B enabled, A is current; disabling A makes B current, and enabling A again puts it behind B.
EventSystem* EventSystem::Current() {
  World* world = World::Current();
  if (!world) return nullptr;
  auto& systems = Systems();
  std::erase_if(systems, [](const Ref<EventSystem>& r) { return !r; });
  for (const Ref<EventSystem>& system : systems) {
    if (&system->GetSceneObject().GetWorld() == world && system->IsActiveAndEnabled()) return system.Get();
  }
  return nullptr;
}

void EventSystem::Ensure(World& world) {
  for (const Ref<EventSystem>& system : Systems()) {
    if (system && &system->GetSceneObject().GetWorld() == &world) return;
  }
  // The list holds only enabled systems, so the world is searched too before a new one is made.
  if (world.FindObjectOfType<EventSystem>(true)) return;
  world.CreateObject("EventSystem")->AddComponent<EventSystem>();
}

bool EventSystem::PointerOverUI() {
  EventSystem* system = Current();
  return system && system->_overUI;
}

bool EventSystem::PointerTakenThisFrame() {
  EventSystem* system = Current();
  return system && system->_taken;
}

void EventSystem::OnEnabled() {
  auto& systems = Systems();
  if (std::find(systems.begin(), systems.end(), Ref<EventSystem>(this)) == systems.end()) systems.emplace_back(this);
}

void EventSystem::OnDisabled() {
  std::erase_if(Systems(), [this](const Ref<EventSystem>& r) { return !r || r.Get() == this; });
  _overUI = false;
  _taken = false;
}

void EventSystem::LayOutCanvases() {
  World& world = GetSceneObject().GetWorld();
  const Vector2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
  for (Canvas* canvas : Canvas::ScreenCanvases(world)) canvas->UpdateLayout(screen);
  for (Canvas* canvas : WorldCanvases(world)) canvas->UpdateLayout(screen);
}

// Goes from topmost to bottom, screen canvases before world ones, and stops at the first hit, so a
// graphic that is a raycast target blocks those below it even if nothing on it handles the
// pointer.
Graphic* EventSystem::Raycast(Vector2 screen) const {
  World& world = GetSceneObject().GetWorld();
  std::vector<Canvas*> canvases = Canvas::ScreenCanvases(world);
  std::reverse(canvases.begin(), canvases.end());
  for (Canvas* canvas : WorldCanvases(world)) canvases.push_back(canvas);
  for (Canvas* canvas : canvases) {
    auto point = canvas->ScreenToCanvasWorld(screen);
    if (!point) continue;
    const std::vector<Canvas::Element>& elements = canvas->Elements();
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
      Graphic* graphic = it->graphic;
      if (!graphic->RaycastTarget()) continue;
      if (it->clip && !it->clip->Contains(*point)) continue;
      if (graphic->HitTest(*point)) return graphic;
    }
  }
  return nullptr;
}

std::vector<SceneObject*> EventSystem::Chain(SceneObject* object) {
  std::vector<SceneObject*> chain;
  for (Transform* t = object ? &object->GetTransform() : nullptr; t; t = t->Parent()) {
    chain.push_back(&t->GetSceneObject());
  }
  return chain;
}

bool EventSystem::Send(SceneObject& object, Hook hook, PointerEventData& data) {
  bool taken = false;
  // Copied as Refs because a hook may add, remove or destroy components while the loop runs.
  std::vector<Ref<Behaviour>> behaviours;
  for (const auto& c : object.Components()) {
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) behaviours.emplace_back(b);
  }
  for (const Ref<Behaviour>& ref : behaviours) {
    Behaviour* b = ref.Get();
    if (!b || !b->IsActiveAndEnabled() || b->DestroyRequested()) continue;
    // Reset for each behaviour, so the event counts as taken if at least one of them does not pass
    // it on. An object with no active behaviour leaves it untaken, and Bubble moves on to the
    // parent.
    data.passedOn = false;
    World& world = object.GetWorld();
    world.Guard(*b, HookName(static_cast<int>(hook)), [&] {
      switch (hook) {
        case Hook::Enter: b->OnPointerEnter(data); break;
        case Hook::Exit: b->OnPointerExit(data); break;
        case Hook::Down: b->OnPointerDown(data); break;
        case Hook::Up: b->OnPointerUp(data); break;
        case Hook::Click: b->OnPointerClick(data); break;
        case Hook::Drag: b->OnPointerDrag(data); break;
      }
    });
    if (!data.passedOn) taken = true;
  }
  data.passedOn = false;
  return taken;
}

SceneObject* EventSystem::Bubble(const std::vector<SceneObject*>& chain, Hook hook, PointerEventData& data) {
  std::vector<Ref<SceneObject>> refs(chain.begin(), chain.end());
  for (const Ref<SceneObject>& ref : refs) {
    SceneObject* object = ref.Get();
    if (object && Send(*object, hook, data)) return object;
  }
  return nullptr;
}

PointerEventData EventSystem::Data(Vector2 position) const {
  PointerEventData data;
  data.position = position;
  data.delta = position - _lastPosition;
  data.button = 0;
  return data;
}

void EventSystem::SetSelected(SceneObject* object) {
  if (_selected.Get() == object) return;
  Ref<SceneObject> old = _selected;
  // Stored before the callbacks, so code they run already sees the new selection.
  _selected = object;
  if (SceneObject* previous = old.Get()) {
    for (Selectable* s : previous->GetComponents<Selectable>()) s->OnDeselect();
  }
  if (object) {
    for (Selectable* s : object->GetComponents<Selectable>()) s->OnSelect();
  }
}

// Only the difference between the old and new chains gets hooks. Moving from A to B inside one
// panel sends Exit to A, then Enter to B, and nothing to the panel, which is in both.
void EventSystem::UpdateHover(SceneObject* hit, PointerEventData& data) {
  std::vector<SceneObject*> chain = Chain(hit);
  std::vector<Ref<SceneObject>> old = std::move(_entered);
  _entered.assign(chain.begin(), chain.end());
  _hovered = hit;
  for (const Ref<SceneObject>& ref : old) {
    if (SceneObject* object = ref.Get(); object && std::find(chain.begin(), chain.end(), object) == chain.end()) {
      Send(*object, Hook::Exit, data);
    }
  }
  for (SceneObject* object : chain) {
    if (!Contains(old, object)) Send(*object, Hook::Enter, data);
  }
}

void EventSystem::Press(SceneObject* hit, PointerEventData& data) {
  _pressOnUI = hit != nullptr;
  _pressPosition = data.position;
  _dragging = false;
  _dragTarget = nullptr;
  std::vector<SceneObject*> chain = Chain(hit);
  _pressChain.assign(chain.begin(), chain.end());
  Selectable* selectable = hit ? hit->GetComponentInParent<Selectable>() : nullptr;
  // Done before the Down hooks; a press with no Selectable at or above the hit clears the
  // selection.
  SetSelected(selectable ? &selectable->GetSceneObject() : nullptr);
  _pressed = hit ? Bubble(chain, Hook::Down, data) : nullptr;
  _clickEligible = hit != nullptr;
}

void EventSystem::Drag(PointerEventData& data) {
  if (!_pressOnUI || _pressChain.empty()) return;
  if (!_dragging) {
    if (Vector2::Distance(data.position, _pressPosition) < kDragThreshold) return;
    _dragging = true;
    std::vector<SceneObject*> chain;
    for (const Ref<SceneObject>& ref : _pressChain) {
      if (SceneObject* object = ref.Get()) chain.push_back(object);
    }
    // The first object up the chain to take the drag keeps it until release, wherever the pointer
    // goes.
    _dragTarget = Bubble(chain, Hook::Drag, data);
    SceneObject* pressed = _pressed.Get();
    // When another object takes the drag, such as a scrolling list around a pressed button, the
    // pressed one gets its Up now and the release is no click. An object that takes both keeps its
    // click.
    if (_dragTarget && pressed && _dragTarget.Get() != pressed) {
      Send(*pressed, Hook::Up, data);
      _pressed = nullptr;
      _clickEligible = false;
    }
    return;
  }
  if (SceneObject* target = _dragTarget.Get(); target && !(data.delta == Vector2{})) Send(*target, Hook::Drag, data);
}

void EventSystem::Release(SceneObject* hit, PointerEventData& data) {
  if (SceneObject* pressed = _pressed.Get()) Send(*pressed, Hook::Up, data);
  if (_clickEligible && hit) {
    std::vector<SceneObject*> chain;
    // Only objects under both the press and the release can be clicked: pressing a button's label
    // and releasing on its icon leaves the button and its parents.
    for (SceneObject* object : Chain(hit)) {
      if (Contains(_pressChain, object)) chain.push_back(object);
    }
    Bubble(chain, Hook::Click, data);
  }
  _pressed = nullptr;
  _dragTarget = nullptr;
  _dragging = false;
  _clickEligible = false;
  _pressChain.clear();
}

void EventSystem::OnFrame() {
  // Other systems of the world stay idle, so a pointer event is sent by one system only.
  if (Current() != this) return;
  LayOutCanvases();
  const InputState& input = GetSceneObject().GetWorld().GetInput();
  const Vector2 position = input.mousePosition;
  Graphic* graphic = Raycast(position);
  SceneObject* hit = graphic ? &graphic->GetSceneObject() : nullptr;
  Ref<SceneObject> hitRef = hit;
  _overUI = hit != nullptr;
  PointerEventData data = Data(position);
  UpdateHover(hitRef.Get(), data);
  if (input.buttonsDown[0]) Press(hitRef.Get(), data);
  // The frame of the press is left out, so dragging starts with the next one at the earliest.
  if (input.buttons[0] && !input.buttonsDown[0]) Drag(data);
  // Read before the release clears it, so the frame in which a press from the UI ends still counts
  // as taken, even with the pointer off the UI.
  const bool pressedOnUI = _pressOnUI;
  if (input.buttonsUp[0]) {
    Release(hitRef.Get(), data);
    _pressOnUI = false;
  }
  if (!(input.mouseScrollDelta == Vector2{}) && hitRef) {
    if (auto* scroll = hitRef->GetComponentInParent<ScrollRect>(); scroll && scroll->IsActiveAndEnabled()) {
      scroll->Scroll(input.mouseScrollDelta);
    }
  }
  _taken = _overUI || pressedOnUI;
  _lastPosition = position;
}

}  // namespace ui
}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::ui::EventSystem, "EventSystem")
