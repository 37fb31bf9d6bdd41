#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/content/TypeDescription.h"

namespace engine {
namespace ui {

class Toggle;

// Toggles that exclude each other: turning one on turns the others off. Without
// "allowSwitchOff", the one that is on cannot be turned off (clicking it again keeps it on), and
// when the group starts with none on, its first toggle is turned on.
class ToggleGroup : public Behaviour {
 public:
  static void Describe(TypeDescription<ToggleGroup>& d);

  bool AllowSwitchOff() const { return _allowSwitchOff; }
  void SetAllowSwitchOff(bool allow) { _allowSwitchOff = allow; }

  // The enabled toggles of the group, in the order they joined, and those that are on.
  std::vector<Toggle*> Toggles() const;
  std::vector<Toggle*> ActiveToggles() const;
  bool AnyTogglesOn() const;
  // Turns every toggle off, switch-off allowed or not.
  void SetAllTogglesOff(bool notify = true);

  // Called by toggles.
  void Add(Toggle& toggle);
  void Remove(Toggle& toggle);
  void NotifyToggleOn(Toggle& toggle, bool notify);

  void OnFirstFrame() override;

 private:
  bool _allowSwitchOff = false;
  std::vector<Ref<Toggle>> _toggles;
};

}  // namespace ui
}  // namespace engine
