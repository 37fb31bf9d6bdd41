/*
 * Keeps the list of member toggles and switches the others off when one turns on. Toggles add and
 * remove themselves, and report turning on through NotifyToggleOn. The group changes its members
 * mostly through Toggle::Apply, which skips the group's rules.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/Methods.h"
#include "engine/content/Registration.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace ui {

void ToggleGroup::Describe(TypeDescription<ToggleGroup>& d) { d.Optional("allowSwitchOff", &ToggleGroup::_allowSwitchOff); }

std::vector<Toggle*> ToggleGroup::Toggles() const {
  std::vector<Toggle*> toggles;
  for (const Ref<Toggle>& ref : _toggles) {
    // Members are held by reference and may be gone or disabled, so both are filtered out here.
    if (Toggle* t = ref.Get(); t && t->IsActiveAndEnabled()) toggles.push_back(t);
  }
  return toggles;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (Toggle* t : Toggles()) {
    if (t->IsOn()) on.push_back(t);
  }
  return on;
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

void ToggleGroup::SetAllTogglesOff(bool notify) {
  for (Toggle* t : Toggles()) t->Apply(false, notify);
}

void ToggleGroup::Add(Toggle& toggle) {
  std::erase_if(_toggles, [](const Ref<Toggle>& r) { return !r; });
  // A toggle added twice keeps its first place, which decides who wins in OnFirstFrame.
  if (std::find(_toggles.begin(), _toggles.end(), Ref<Toggle>(toggle)) == _toggles.end()) _toggles.emplace_back(toggle);
}

void ToggleGroup::Remove(Toggle& toggle) {
  std::erase_if(_toggles, [&](const Ref<Toggle>& r) { return !r || r.Get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
  for (Toggle* t : Toggles()) {
    // Set would not do here: the toggle turning on is still off when it calls this, so the only
    // other one on would refuse to go off.
    if (t != &toggle) t->Apply(false, notify);
  }
}

void ToggleGroup::OnFirstFrame() {
  std::vector<Toggle*> on = ActiveToggles();
  if (on.size() > 1) {
    // The earliest to join stays on: with the second and fourth on, the fourth goes off.
    for (size_t i = 1; i < on.size(); ++i) on[i]->Apply(false, true);
  }
  std::vector<Toggle*> toggles = Toggles();
  if (!_allowSwitchOff && on.empty() && !toggles.empty()) toggles.front()->SetIsOn(true);
}

}  // namespace ui
}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::ui::ToggleGroup, "ToggleGroup")
ENGINE_REGISTER_METHOD(engine::ui::ToggleGroup, "SetAllTogglesOff", &engine::ui::ToggleGroup::SetAllTogglesOff)
