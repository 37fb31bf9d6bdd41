/*
 * Leads the player through numbered steps on the map, each with an arrow, a bubble and a locked
 * map. OnFirstFrame starts Begin, which reads the saved step from the profile and may present step
 * 0 or 1. ClickOnTarget then ends the current step, unlocks the map and saves the next number.
 * Both work on step and isEnable, and clicks have no effect while isEnable is false.
 */
#include "Game/Meta/AchievementTutorial.h"

#include <string>

#include "Game/Map/Map.h"
#include "Game/Map/MapFocus.h"
#include "Game/Meta/DialogWindow.h"
#include "Game/Meta/MetaProfile.h"
#include "Game/Meta/MetaTutorialArrowOnMap.h"
#include "Game/Meta/QuestTable.h"
#include "Game/Profile/KestraPlayerProfile.h"
#include "Vantor/Common/Localization/LocalizationManager.h"
#include "engine/Methods.h"
#include "engine/SceneObject.h"
#include "engine/Waits.h"
#include "engine/World.h"
#include "engine/content/Registration.h"
#include "engine/ui/RectTransform.h"

namespace Meta {

void AchievementTutorial::Describe(engine::TypeDescription<AchievementTutorial>& d) {
  d.Optional("arrows", &AchievementTutorial::arrows);
  d.Optional("dialogWindow", &AchievementTutorial::dialogWindow);
  d.Optional("firstQuest", &AchievementTutorial::firstQuest);
  d.Optional("questButton", &AchievementTutorial::questButton);
  d.Optional("metaArrow", &AchievementTutorial::metaArrow);
  d.Optional("targetForTutorialFocus", &AchievementTutorial::targetForTutorialFocus);
}

// Puts away whatever the scene left visible, so that only the step Begin picks is seen.
void AchievementTutorial::OnFirstFrame() {
  for (const auto& arrow : arrows) {
    if (engine::SceneObject* object = arrow.Get()) object->SetActive(false);
  }
  if (DialogWindow* dialog = dialogWindow.Get()) dialog->Close();
  StartRoutine(Begin());
}

engine::Routine AchievementTutorial::Begin() {
  // The map's buildings and the shop's arrow settle in their first frames.
  co_await engine::Frames(2);
  if (MetaCounter("tutorial") < 1) co_return;
  // One tutorial at a time: the shop's first-purchase arrow (this one's, or the map's) goes first.
  const MetaTutorialArrowOnMap* shopArrow = metaArrow.Get();
  if (!shopArrow) shopArrow = GetSceneObject().GetWorld().FindObjectOfType<MetaTutorialArrowOnMap>(true);
  // Leaving this early keeps isEnable at its initial false, so target clicks are ignored as well.
  if (shopArrow && shopArrow->IsActive()) co_return;
  isEnable = firstQuest && firstQuest->GetUnlockedAchievementsCount() > 0;
  step = MetaCounter(StepKey);
  // Step 1 replaces the quest condition with its own: the button must be active in the scene, or
  // the arrow would have nothing to point at. The saved step stays 1, so a later start can try
  // again.
  if (step == 1) {
    const engine::SceneObject* button = questButton.Get();
    isEnable = button && button->ActiveInHierarchy();
    if (!isEnable) co_return;
    ShowStep(1, "buildings_t2");
  } else if (step == 0 && isEnable) {
    ShowStep(0, "buildings_t1");
  } else {
    // Reached at step 0 while the quest has no unlocked achievement, and from step 2 on; the third
    // bubble therefore comes only from ClickOnTarget.
    co_return;
  }
  // The lock holds until ClickOnTarget accepts a click for this step.
  LockMap(true);
  if (engine::ui::RectTransform* target = targetForTutorialFocus.Get()) {
    for (auto* focus : GetSceneObject().GetWorld().FindObjectsOfType<::Map::MapFocus>(true)) focus->FocusOn(target);
  }
}

// An index without an arrow still shows its text, since the two are handled separately.
void AchievementTutorial::ShowStep(int index, std::string_view key) {
  if (index >= 0 && static_cast<std::size_t>(index) < arrows.size()) {
    if (engine::SceneObject* arrow = arrows[static_cast<std::size_t>(index)].Get()) arrow->SetActive(true);
  }
  if (DialogWindow* dialog = dialogWindow.Get()) {
    dialog->Show(::Vantor::Common::Localization::LocalizationManager::GetString(std::string(key)));
  }
}

void AchievementTutorial::LockMap(bool locked) {
  for (auto* worldMap : GetSceneObject().GetWorld().FindObjectsOfType<::Map::Map>(true)) {
    if (locked) {
      worldMap->Lock();
    } else {
      worldMap->Unlock();
    }
  }
}

// A target counts only during its own step: at step 1 a click with id 0 neither unlocks the map
// nor advances.
void AchievementTutorial::ClickOnTarget(int id) {
  if (id != step || !isEnable) return;
  LockMap(false);
  // The arrow must be hidden before step is incremented, while the index still names the finished
  // step.
  if (step >= 0 && static_cast<std::size_t>(step) < arrows.size()) {
    if (engine::SceneObject* arrow = arrows[static_cast<std::size_t>(step)].Get()) arrow->SetActive(false);
  }
  if (DialogWindow* dialog = dialogWindow.Get()) dialog->Close();
  ++step;
  // Stored under the key Begin reads back; without an active profile the advance lives only in
  // this object.
  if (auto* player = ActiveMetaProfile()) player->SavePersistentResourceCount(StepKey, static_cast<float>(step));
  // Finishing step 0 shows nothing more here, as step 1 is presented by Begin. Finishing step 1
  // leads straight to step 2 and locks the map again until id 2 is clicked.
  if (step == 2) {
    ShowStep(2, "buildings_t3");
    LockMap(true);
  }
}

}  // namespace Meta

ENGINE_REGISTER_COMPONENT(Meta::AchievementTutorial, "AchievementTutorial")
ENGINE_REGISTER_METHOD(Meta::AchievementTutorial, "ClickOnTarget", &Meta::AchievementTutorial::ClickOnTarget)
ENGINE_REGISTER_METHOD(Meta::AchievementTutorial, "ClickOnDialog", &Meta::AchievementTutorial::ClickOnDialog)
