#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/content/TypeDescription.h"
#include "engine/ui/Text.h"

namespace Meta {

// "found/50": how many objects of a family the player has found, of all there are.
//
//   {"type": "HiddenObjectCounter", "counter": "#count/Text"}
//
// Written before its first frame and again whenever an object is found while it is on screen, so
// the notice of a find shows the new total.
class HiddenObjectCounter : public engine::Behaviour {
 public:
  static constexpr int TotalCount = 50;

  // Authored fields: resourceName ("HiddenObject" when absent), counter.
  static void Describe(engine::TypeDescription<HiddenObjectCounter>& d);

  void OnCreated() override;
  void OnFirstFrame() override;
  void OnDestroyed() override;
  void Refresh();

  std::string resourceName = "HiddenObject";
  engine::Ref<engine::ui::Text> counter;

 private:
  int _foundKey = 0;
};

}  // namespace Meta
