#pragma once

#include "engine/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {
namespace ui {

class ToggleGroup;

// An on/off control: a click flips "isOn" (group rules apply) and raises onValueChanged with the new
// state; "graphic" (a check mark) is shown while on.
//
//   {"type": "Toggle", "isOn": true, "group": "#players/ToggleGroup", "graphic": "#check/Image",
//    "onValueChanged": [{"target": "#difficulty", "component": "Difficulty", "method": "UpdateDescription"}]}
class Toggle : public Selectable {
 public:
  static void Describe(TypeDescription<Toggle>& d);

  bool IsOn() const { return _isOn; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  ToggleGroup* Group() const { return _group.Get(); }
  void SetGroup(ToggleGroup* group);
  Graphic* CheckGraphic() const { return _graphic.Get(); }
  void SetCheckGraphic(Graphic* graphic) {
    _graphic = graphic;
    ShowGraphic();
  }
  UIEvent<bool>& OnValueChanged() { return _onValueChanged; }

  void OnPointerClick(PointerEventData& data) override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  // Sets the state alone: the group's rules are the caller's.
  void Apply(bool on, bool notify);
  void ShowGraphic();
  void SetAuthoredIsOn(bool on);

  bool _isOn = false;
  Ref<ToggleGroup> _group;
  Ref<Graphic> _graphic;
  UIEvent<bool> _onValueChanged;
};

}  // namespace ui
}  // namespace engine
