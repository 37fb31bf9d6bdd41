/*
 * Holds an on/off state and keeps it in step with an optional group. Clicks and SetIsOn go through
 * Set, which applies the group's rules and ends in Apply, where the state is stored, the graphic
 * shown and the event raised. The toggle joins its group when enabled and leaves it when disabled.
 */
#include "engine/ui/Toggle.h"

#include "engine/Methods.h"
#include "engine/content/Registration.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {
namespace ui {

void Toggle::Describe(TypeDescription<Toggle>& d) {
  d.Base<Selectable>();
  d.Property("isOn", &Toggle::IsOn, &Toggle::SetAuthoredIsOn);
  d.Optional("group", &Toggle::_group);
  d.Optional("graphic", &Toggle::_graphic);
  d.Optional("onValueChanged", &Toggle::_onValueChanged);
}

void Toggle::SetAuthoredIsOn(bool on) {
  // Bypasses Set, so this neither raises onValueChanged nor touches the group; OnEnabled does the
  // group's part.
  _isOn = on;
  ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* group) {
  // Left in the old group's list, the toggle would still be switched off by its former members.
  if (ToggleGroup* old = _group.Get()) old->Remove(*this);
  _group = group;
  if (group && IsActiveAndEnabled()) {
    group->Add(*this);
    if (_isOn) group->NotifyToggleOn(*this, true);
  }
}

void Toggle::Apply(bool on, bool notify) {
  const bool changed = _isOn != on;
  _isOn = on;
  ShowGraphic();
  // Raised last, so listeners already read the new state; setting the same value again raises
  // nothing.
  if (changed && notify) _onValueChanged.Invoke(on);
}

void Toggle::Set(bool on, bool notify) {
  ToggleGroup* group = _group.Get();
  if (group && IsActiveAndEnabled() && group->IsActiveAndEnabled()) {
    if (!on && _isOn && !group->AllowSwitchOff()) {
      // The one toggle that is on stays on.
      bool otherOn = false;
      for (Toggle* t : group->ActiveToggles()) otherOn = otherOn || t != this;
      if (!otherOn) return;
    }
    // The others go off first, so that this one's listeners see the group as it now is.
    if (on) group->NotifyToggleOn(*this, notify);
    Apply(on, notify);
    return;
  }
  Apply(on, notify);
}

void Toggle::ShowGraphic() {
  if (Graphic* graphic = _graphic.Get()) graphic->SetEnabled(_isOn);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!IsInteractable()) return;
  SetIsOn(!_isOn);
}

void Toggle::OnEnabled() {
  Selectable::OnEnabled();
  ShowGraphic();
  if (ToggleGroup* group = _group.Get()) {
    group->Add(*this);
    // If the group is not active yet, its OnFirstFrame settles which toggle stays on.
    if (_isOn && group->IsActiveAndEnabled()) group->NotifyToggleOn(*this, true);
  }
}

void Toggle::OnDisabled() {
  if (ToggleGroup* group = _group.Get()) group->Remove(*this);
  Selectable::OnDisabled();
}

}  // namespace ui
}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::ui::Toggle, "Toggle")
ENGINE_REGISTER_METHOD(engine::ui::Toggle, "SetIsOn", &engine::ui::Toggle::SetIsOn)
