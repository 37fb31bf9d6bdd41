/*
 * Pairs toggles with guides by index: toggle i stands for guide i. OnFirstFrame sets up that
 * pairing by taking the walkthrough's guides, collecting the toggles, copying more if needed and
 * labelling them; ShowSelectedGuide later relies on the same index. The guides are held as plain
 * pointers that this class does not own, and the two lists must keep the same order.
 */
#include "Game/Main/GuidesList.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "engine/Methods.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Registration.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Main {

namespace {
// A grid of a fixed number of columns grows downwards to hold every entry, so that a scroll view
// around it reaches the last row.
void GuidesListFitGrid(engine::SceneObject& content, std::size_t entries) {
  auto* grid = content.GetComponent<engine::ui::GridLayoutGroup>();
  auto* rect = content.GetComponent<engine::ui::RectTransform>();
  // The column count is used as a divisor below, so a count under 1 has to stop here.
  if (!grid || !rect || grid->Constraint() != engine::ui::GridConstraint::FixedColumnCount || grid->ConstraintCount() < 1) return;
  const std::size_t columns = static_cast<std::size_t>(grid->ConstraintCount());
  // Rounds up to whole rows: 7 entries in 3 columns give (7 + 2) / 3 = 3.
  const float rows = static_cast<float>((entries + columns - 1) / columns);
  // Spacing lies only between rows, so 3 rows have 2 gaps; the max keeps zero rows from counting
  // as minus one gap.
  const float height = grid->Padding().top + grid->Padding().bottom + rows * grid->CellSize().y +
                       std::max(rows - 1.0f, 0.0f) * grid->Spacing().y;
  // The height only ever grows, so an area authored taller than its rows keeps its size.
  rect->SetSizeDelta({rect->SizeDelta().x, std::max(height, rect->SizeDelta().y)});
}
}  // namespace

void GuidesList::Describe(engine::TypeDescription<GuidesList>& d) {
  d.Field("walkthrough", &GuidesList::walkthrough);
  d.Optional("window", &GuidesList::window);
}

void GuidesList::OnFirstFrame() {
  Walkthrough* viewer = walkthrough.Get();
  guides = viewer ? viewer->Guides() : std::vector<const Guide*>();
  std::vector<engine::ui::Toggle*> found = GetSceneObject().GetComponentsInChildren<engine::ui::Toggle>(true);
  // Without a single toggle there is nothing to copy from, so the list stays empty.
  if (!found.empty()) {
    engine::ui::Toggle* last = found.back();
    engine::SceneObject* parent = last->GetSceneObject().GetTransform().Parent()
                                      ? &last->GetSceneObject().GetTransform().Parent()->GetSceneObject()
                                      : nullptr;
    while (found.size() < guides.size()) {
      engine::SceneObject* copy = engine::Instantiate(last->GetSceneObject(), parent);
      engine::ui::Toggle* toggle = copy ? copy->GetComponent<engine::ui::Toggle>() : nullptr;
      // A failed copy must end the loop: the list would not have grown, and the condition would
      // stay true forever.
      if (!toggle) break;
      found.push_back(toggle);
    }
    if (parent) GuidesListFitGrid(*parent, found.size());
  }
  toggles.clear();
  bool labelling = true;
  for (std::size_t i = 0; i < found.size(); ++i) {
    engine::ui::Toggle* toggle = found[i];
    toggles.emplace_back(toggle);
    // Cleared without notifying, so that setting up the list does not count as a player's choice.
    toggle->SetIsOnWithoutNotify(false);
    if (i >= guides.size()) {
      // Only the first spare toggle is logged: with 10 guides and 12 toggles, "Guide #10" appears
      // once, while toggles 10 and 11 are both hidden.
      if (labelling) engine::Log::Message("Guide #" + std::to_string(i) + " is null");
      labelling = false;
      toggle->GetSceneObject().SetActive(false);
      continue;
    }
    if (auto* label = toggle->GetSceneObject().GetComponentInChildren<engine::ui::Text>(true)) {
      label->SetText(guides[i]->LevelName());
    }
  }
}

void GuidesList::ShowSelectedGuide() {
  for (std::size_t i = 0; i < toggles.size(); ++i) {
    engine::ui::Toggle* toggle = toggles[i].Get();
    if (!toggle || !toggle->IsOn()) continue;
    // The choice is spent: the same level can be chosen again when the viewer is closed.
    toggle->SetIsOnWithoutNotify(false);
    // A toggle beyond the last guide has nothing to open; its choice is still cleared and the
    // search ends.
    if (i < guides.size()) {
      if (Walkthrough* viewer = walkthrough.Get()) viewer->ShowFromLevel(guides[i]);
    }
    return;
  }
}

}  // namespace Main

ENGINE_REGISTER_COMPONENT(Main::GuidesList, "GuidesList")
ENGINE_REGISTER_METHOD(Main::GuidesList, "ShowSelectedGuide", &Main::GuidesList::ShowSelectedGuide)
