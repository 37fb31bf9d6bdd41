#include "Game/Main/GuidesList.h"

#include <string>

#include "engine/Log.h"
#include "engine/Methods.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Registration.h"
#include "engine/ui/Text.h"

namespace Main {

void GuidesList::Describe(engine::TypeDescription<GuidesList>& d) {
  d.Field("walkthrough", &GuidesList::walkthrough);
  d.Optional("window", &GuidesList::window);
}

void GuidesList::OnFirstFrame() {
  Walkthrough* viewer = walkthrough.Get();
  guides = viewer ? viewer->Guides() : std::vector<const Guide*>();
  std::vector<engine::ui::Toggle*> found = GetSceneObject().GetComponentsInChildren<engine::ui::Toggle>(true);
  if (!found.empty()) {
    engine::ui::Toggle* last = found.back();
    engine::SceneObject* parent = last->GetSceneObject().GetTransform().Parent()
                                      ? &last->GetSceneObject().GetTransform().Parent()->GetSceneObject()
                                      : nullptr;
    while (found.size() < guides.size()) {
      engine::SceneObject* copy = engine::Instantiate(last->GetSceneObject(), parent);
      engine::ui::Toggle* toggle = copy ? copy->GetComponent<engine::ui::Toggle>() : nullptr;
      if (!toggle) break;
      found.push_back(toggle);
    }
  }
  toggles.clear();
  bool labelling = true;
  for (std::size_t i = 0; i < found.size(); ++i) {
    engine::ui::Toggle* toggle = found[i];
    toggles.emplace_back(toggle);
    toggle->SetIsOnWithoutNotify(false);
    if (i >= guides.size()) {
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
    if (i < guides.size()) {
      if (Walkthrough* viewer = walkthrough.Get()) viewer->ShowFromLevel(guides[i]);
    }
    return;
  }
}

}  // namespace Main

ENGINE_REGISTER_COMPONENT(Main::GuidesList, "GuidesList")
ENGINE_REGISTER_METHOD(Main::GuidesList, "ShowSelectedGuide", &Main::GuidesList::ShowSelectedGuide)
