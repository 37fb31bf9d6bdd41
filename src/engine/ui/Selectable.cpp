/*
 * Turns the interactable, pointer and selection flags into one look on the target graphic. Setters
 * and event handlers change their own member and then call ApplyState, which works out the state
 * afresh through CurrentState and writes a tint or an override sprite. The state itself is not
 * stored, so a changed flag shows once ApplyState has run.
 */
#include "engine/ui/Selectable.h"

#include "engine/Methods.h"
#include "engine/content/Registration.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

namespace engine {
namespace ui {

void Selectable::Describe(TypeDescription<Selectable>& d) {
  d.Optional("interactable", &Selectable::_interactable);
  d.Optional("transition", &Selectable::_transition);
  d.Optional("spriteState", &Selectable::_spriteState);
  d.Optional("colors", &Selectable::_colors);
  d.Optional("targetGraphic", &Selectable::_targetGraphic);
}

// Dropping the press keeps a control that is made interactable again from coming back as Pressed.
// _pointerInside stays, so it can come back as Highlighted.
void Selectable::SetInteractable(bool interactable) {
  _interactable = interactable;
  if (!interactable) {
    _pointerDown = false;
    // A selection held by another object is left alone.
    if (EventSystem* system = EventSystem::Current(); system && system->Selected() == &GetSceneObject()) {
      system->SetSelected(nullptr);
    }
  }
  ApplyState();
}

void Selectable::SetTransition(Transition transition) {
  // Clears what the old transition left behind, since ApplyState writes just the tint or just the
  // override sprite. Without this, going from ColorTint to None would keep the last state's tint.
  if (Graphic* graphic = TargetGraphic()) {
    graphic->SetTint({});
    if (auto* image = dynamic_cast<Image*>(graphic)) image->SetOverrideSprite(nullptr);
  }
  _transition = transition;
  ApplyState();
}

void Selectable::SetSpriteState(const SpriteState& state) {
  _spriteState = state;
  ApplyState();
}

void Selectable::SetColors(const ColorBlock& colors) {
  _colors = colors;
  ApplyState();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
  _targetGraphic = graphic;
  ApplyState();
}

Image* Selectable::GetImage() const { return dynamic_cast<Image*>(TargetGraphic()); }

// The order of the tests is the priority: a selected control under the pointer is Selected, not
// Highlighted, and a held one stays Pressed when the pointer slides off, because OnPointerExit
// clears only _pointerInside.
SelectionState Selectable::CurrentState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (_pointerDown) return SelectionState::Pressed;
  if (_selected) return SelectionState::Selected;
  if (_pointerInside) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::ApplyState() {
  Graphic* graphic = TargetGraphic();
  if (!graphic) return;
  const SelectionState state = CurrentState();
  if (_transition == Transition::ColorTint) {
    switch (state) {
      case SelectionState::Normal: graphic->SetTint(_colors.normalColor); break;
      case SelectionState::Highlighted: graphic->SetTint(_colors.highlightedColor); break;
      case SelectionState::Pressed: graphic->SetTint(_colors.pressedColor); break;
      case SelectionState::Selected: graphic->SetTint(_colors.selectedColor); break;
      case SelectionState::Disabled: graphic->SetTint(_colors.disabledColor); break;
    }
  } else if (_transition == Transition::SpriteSwap) {
    if (auto* image = dynamic_cast<Image*>(graphic)) {
      // Stays null for Normal, which takes the previous state's sprite off the image again.
      const Sprite* sprite = nullptr;
      switch (state) {
        case SelectionState::Normal: break;
        case SelectionState::Highlighted: sprite = _spriteState.highlightedSprite; break;
        case SelectionState::Pressed: sprite = _spriteState.pressedSprite; break;
        case SelectionState::Selected: sprite = _spriteState.selectedSprite; break;
        case SelectionState::Disabled: sprite = _spriteState.disabledSprite; break;
      }
      image->SetOverrideSprite(sprite);
    }
  }
}

void Selectable::OnSelect() {
  _selected = true;
  ApplyState();
}

void Selectable::OnDeselect() {
  _selected = false;
  ApplyState();
}

void Selectable::OnCreated() {
  // A graphic given in the content wins over the one on the object itself.
  if (!_targetGraphic) _targetGraphic = GetSceneObject().GetComponent<Graphic>();
}

void Selectable::OnEnabled() { ApplyState(); }

// Forgets the pointer so that a control enabled later does not start out Pressed or Highlighted.
// _selected is kept, as it changes only in OnSelect and OnDeselect.
void Selectable::OnDisabled() {
  _pointerDown = false;
  _pointerInside = false;
  ApplyState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  _pointerInside = true;
  ApplyState();
}

void Selectable::OnPointerExit(PointerEventData&) {
  _pointerInside = false;
  ApplyState();
}

void Selectable::OnPointerDown(PointerEventData&) {
  // A press that begins while the control is not interactable is not remembered, whereas
  // OnPointerUp clears the flag without this test.
  if (!IsInteractable()) return;
  _pointerDown = true;
  ApplyState();
}

void Selectable::OnPointerUp(PointerEventData&) {
  _pointerDown = false;
  ApplyState();
}

}  // namespace ui
}  // namespace engine

ENGINE_REGISTER_ENUM(engine::ui::Transition, "Transition",
                     {{"None", engine::ui::Transition::None},
                      {"ColorTint", engine::ui::Transition::ColorTint},
                      {"SpriteSwap", engine::ui::Transition::SpriteSwap}})
ENGINE_REGISTER_RECORD(engine::ui::SpriteState, "SpriteState")
ENGINE_REGISTER_RECORD(engine::ui::ColorBlock, "ColorBlock")
ENGINE_REGISTER_COMPONENT(engine::ui::Selectable, "Selectable")
ENGINE_REGISTER_METHOD(engine::ui::Selectable, "SetInteractable", &engine::ui::Selectable::SetInteractable)
