#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class SceneObject;
template <class T>
class TypeDescription;
namespace ui {
class Button;
class Image;
}  // namespace ui
}  // namespace engine

namespace Meta {

class EquipItem;

// The first-purchase tutorial of the shop: for a player who wears nothing yet, has the tutorial on
// and can pay the first item, arrows lead step by step to that item and its buy button.
class TutorialInMeta : public engine::Behaviour {
 public:
  // Authored fields: arrows, buyButton, nextDialogButton, regularCanvas, tutorialCanvas, dialog, firstItem.
  static void Describe(engine::TypeDescription<TutorialInMeta>& d);

  void OnCreated() override;
  void OnFirstFrame() override;
  // Before the buying step the shop's own panel must not make the buy button clickable again.
  void OnFrame() override;

  // Advances from step `num` to the next; any other step number is ignored.
  void NextStep(int num = 0);
  bool IsActive() const { return isActive; }

  std::vector<engine::Ref<engine::SceneObject>> arrows;
  engine::Ref<engine::ui::Button> buyButton;
  engine::Ref<engine::ui::Image> nextDialogButton;
  engine::Ref<engine::SceneObject> regularCanvas;
  engine::Ref<engine::SceneObject> tutorialCanvas;
  // The tutorial's dialog panel, open for the first step.
  engine::Ref<engine::SceneObject> dialog;
  const EquipItem* firstItem = nullptr;
  int currentStep = 0;
  bool isActive = false;

 private:
  engine::Routine Begin();
};

}  // namespace Meta
