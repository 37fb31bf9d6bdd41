#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/content/TypeDescription.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/SpriteState.h"

namespace engine {
namespace ui {

class Image;

enum class Transition { None, ColorTint, SpriteSwap };
enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

// A control the pointer can use: "interactable", and how it looks in its states ("transition":
// "None", "ColorTint" with "colors", or "SpriteSwap" with "spriteState"), shown on its
// "targetGraphic" (the graphic on its own object when not given). The state is Disabled when not
// interactable, else Pressed while the pointer holds it, else Selected while it is the event
// system's selection, else Highlighted while the pointer is over it, else Normal.
class Selectable : public Behaviour {
 public:
  static void Describe(TypeDescription<Selectable>& d);

  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable);
  // Interactable, enabled and on an active object.
  bool IsInteractable() const { return _interactable && IsActiveAndEnabled(); }
  Transition GetTransition() const { return _transition; }
  void SetTransition(Transition transition);
  const SpriteState& GetSpriteState() const { return _spriteState; }
  void SetSpriteState(const SpriteState& state);
  const ColorBlock& Colors() const { return _colors; }
  void SetColors(const ColorBlock& colors);
  Graphic* TargetGraphic() const { return _targetGraphic.Get(); }
  void SetTargetGraphic(Graphic* graphic);
  // The target graphic as an image, or null.
  Image* GetImage() const;

  SelectionState CurrentState() const;
  bool IsPointerInside() const { return _pointerInside; }
  bool IsPointerDown() const { return _pointerDown; }
  bool IsSelected() const { return _selected; }

  // Called by the event system.
  virtual void OnSelect();
  virtual void OnDeselect();

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;
  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;

 protected:
  // Shows the current state on the target graphic.
  void ApplyState();

 private:
  bool _interactable = true;
  Transition _transition = Transition::ColorTint;
  SpriteState _spriteState;
  ColorBlock _colors;
  Ref<Graphic> _targetGraphic;
  bool _pointerInside = false;
  bool _pointerDown = false;
  bool _selected = false;
};

}  // namespace ui
}  // namespace engine
