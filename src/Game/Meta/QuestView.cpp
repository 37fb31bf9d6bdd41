/*
 * Shows one quest's state on the map and opens its window. The first frame starts a routine that
 * waits one frame more and then, for an unlocked quest, fills the button, label, bar and animator
 * a single time. ShowWindow is registered by name so that the scene's button can call it.
 */
#include "Game/Meta/QuestView.h"

#include "Game/Meta/QuestTable.h"
#include "Game/Meta/QuestWindow.h"
#include "engine/Methods.h"
#include "engine/Waits.h"
#include "engine/animation/Animator.h"
#include "engine/content/Registration.h"

namespace Meta {

void QuestView::Describe(engine::TypeDescription<QuestView>& d) {
  d.Field("quest", &QuestView::quest);
  d.Optional("text", &QuestView::text);
  d.Optional("button", &QuestView::button);
  d.Optional("progressbar", &QuestView::progressbar);
  d.Optional("questWindow", &QuestView::questWindow);
  d.Optional("buildingAnimator", &QuestView::buildingAnimator);
}

void QuestView::OnFirstFrame() { StartRoutine(ShowAfterFrame()); }

engine::Routine QuestView::ShowAfterFrame() {
  // The profile of the map is saved in its first frame; what it holds is read after that.
  co_await engine::NextFrame();
  // A missing or locked quest ends the routine before any widget is touched.
  if (!quest || !quest->IsUnlocked()) co_return;
  if (engine::SceneObject* object = button.Get()) object->SetActive(true);
  if (engine::Animator* animator = buildingAnimator.Get()) animator->Play("fixed");
  if (engine::ui::Text* label = text.Get()) label->SetText(quest->GetStringState());
  if (engine::ui::Image* bar = progressbar.Get()) bar->SetFillAmount(quest->GetProgress());
}

void QuestView::ShowWindow() {
  QuestWindow* window = questWindow.Get();
  if (!window || !quest) return;
  window->GetSceneObject().SetActive(true);
  // The window borrows the picture the building's button shows; without a button or an image on it
  // null is passed, and the window keeps its own icon.
  const engine::SceneObject* picture = button.Get();
  const auto* image = picture ? picture->GetComponent<engine::ui::Image>() : nullptr;
  window->Show(image ? image->GetSprite() : nullptr, *quest);
}

}  // namespace Meta

ENGINE_REGISTER_COMPONENT(Meta::QuestView, "QuestView")
ENGINE_REGISTER_METHOD(Meta::QuestView, "ShowWindow", &Meta::QuestView::ShowWindow)
