/*
 * Leads a new player through the first purchase with a step counter. OnCreated decides whether the
 * tutorial runs and picks the canvas, Begin opens the dialog and makes the first step, and each
 * NextStep call carrying the current number moves on by one. Step 5 is the buying step, and 6 ends
 * the tutorial.
 */
#include "Game/Meta/TutorialInMeta.h"

#include <string>

#include "Game/Meta/EquipItem.h"
#include "Game/Meta/MetaProfile.h"
#include "Game/Profile/KestraPlayerProfile.h"
#include "engine/Log.h"
#include "engine/Methods.h"
#include "engine/SceneObject.h"
#include "engine/Waits.h"
#include "engine/content/Registration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Meta {

void TutorialInMeta::Describe(engine::TypeDescription<TutorialInMeta>& d) {
  d.Optional("arrows", &TutorialInMeta::arrows);
  d.Optional("buyButton", &TutorialInMeta::buyButton);
  d.Optional("nextDialogButton", &TutorialInMeta::nextDialogButton);
  d.Optional("regularCanvas", &TutorialInMeta::regularCanvas);
  d.Optional("tutorialCanvas", &TutorialInMeta::tutorialCanvas);
  d.Optional("dialog", &TutorialInMeta::dialog);
  d.Optional("firstItem", &TutorialInMeta::firstItem);
}

void TutorialInMeta::OnCreated() {
  const auto* profile = ActiveMetaProfile();
  // Every condition must hold; a missing profile or first item also turns the tutorial off and
  // leaves the regular canvas showing.
  isActive = profile && profile->Equip().empty() && MetaCounter("tutorial") > 0 && firstItem &&
             MetaCounter("Money") >= firstItem->Price;
  if (auto* canvas = regularCanvas.Get()) canvas->SetActive(!isActive);
  if (auto* canvas = tutorialCanvas.Get()) canvas->SetActive(isActive);
}

void TutorialInMeta::OnFirstFrame() {
  if (isActive) StartRoutine(Begin());
}

void TutorialInMeta::OnFrame() {
  // Steps 1 to 4 keep the button disabled; from step 5 on this method leaves it alone.
  if (!isActive || currentStep < 1 || currentStep >= 5) return;
  if (auto* buy = buyButton.Get(); buy && buy->Interactable()) buy->SetInteractable(false);
}

engine::Routine TutorialInMeta::Begin() {
  co_await engine::Frames(2);
  if (auto* panel = dialog.Get()) panel->SetActive(true);
  currentStep = 0;
  NextStep(0);
}

void TutorialInMeta::NextStep(int num) {
  // Drops repeated presses: once NextStep(2) has moved the counter to 3, a second NextStep(2) does
  // nothing.
  if (num != currentStep) return;
  currentStep = num + 1;
  for (std::size_t i = 0; i < arrows.size(); ++i) {
    // Arrow i belongs to step i + 1, so step 3 shows arrows[2] and hides the others.
    if (auto* arrow = arrows[i].Get()) arrow->SetActive(static_cast<int>(i) + 1 == currentStep);
  }
  engine::Log::Message("Tutorial step " + std::to_string(currentStep));
  if (currentStep >= 2) {
    if (auto* panel = dialog.Get()) panel->SetActive(false);
  }
  if (auto* buy = buyButton.Get()) buy->SetInteractable(currentStep == 5);
  if (auto* next = nextDialogButton.Get()) {
    // In steps 1, 2 and 5 the image does not catch the pointer, so presses can reach what lies
    // beneath it.
    next->SetRaycastTarget(currentStep == 3 || currentStep == 4 || currentStep >= 6);
  }
  if (currentStep >= 6) {
    if (auto* canvas = regularCanvas.Get()) canvas->SetActive(true);
    if (auto* canvas = tutorialCanvas.Get()) canvas->SetActive(false);
    engine::Log::Message("End tutorial");
  }
}

}  // namespace Meta

ENGINE_REGISTER_COMPONENT(Meta::TutorialInMeta, "TutorialInMeta")
ENGINE_REGISTER_METHOD(Meta::TutorialInMeta, "NextStep", &Meta::TutorialInMeta::NextStep)
