#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/content/TypeDescription.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class Animator;
}

namespace Meta {

class QuestTable;
class QuestWindow;

// A quest building on the world map. Once its quest is unlocked the building stands repaired, shows
// its count and progress, and its button opens the quest's window.
class QuestView : public engine::Behaviour {
 public:
  // Authored fields: quest, text, button, progressbar, questWindow, buildingAnimator.
  static void Describe(engine::TypeDescription<QuestView>& d);

  void OnFirstFrame() override;
  // The building's button.
  void ShowWindow();
  const QuestTable* Quest() const { return quest; }

 private:
  engine::Routine ShowAfterFrame();

  const QuestTable* quest = nullptr;
  engine::Ref<engine::ui::Text> text;
  engine::Ref<engine::SceneObject> button;
  engine::Ref<engine::ui::Image> progressbar;
  engine::Ref<QuestWindow> questWindow;
  engine::Ref<engine::Animator> buildingAnimator;
};

}  // namespace Meta
