#pragma once

#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class SceneObject;
template <class T>
class TypeDescription;
namespace ui {
class RectTransform;
}
}  // namespace engine

namespace Meta {

class DialogWindow;
class MetaTutorialArrowOnMap;
class QuestTable;

// The quests' tutorial on the world map. Once an achievement that opens the first quest is won it
// points, one step per visit or click, at the quest's building (step 0), at `questButton` (step 1)
// and at the next place to look (step 2), each with a line in the bubble. The step reached is the
// profile counter "AchievementTutorial"; the buttons of the targets call ClickOnTarget with their
// step. It keeps quiet while tutorials are off or the shop's first-purchase arrow is showing.
class AchievementTutorial : public engine::Behaviour {
 public:
  static constexpr std::string_view StepKey = "AchievementTutorial";

  static void Describe(engine::TypeDescription<AchievementTutorial>& d);

  void OnFirstFrame() override;
  void ClickOnTarget(int id);
  // The bubble's own click: the tutorial goes on only through its targets.
  void ClickOnDialog() {}

  int Step() const { return step; }
  bool IsEnable() const { return isEnable; }

  std::vector<engine::Ref<engine::SceneObject>> arrows;
  engine::Ref<DialogWindow> dialogWindow;
  const QuestTable* firstQuest = nullptr;
  engine::Ref<engine::SceneObject> questButton;
  engine::Ref<MetaTutorialArrowOnMap> metaArrow;
  engine::Ref<engine::ui::RectTransform> targetForTutorialFocus;
  int step = 0;
  bool isEnable = false;

 private:
  engine::Routine Begin();
  void ShowStep(int index, std::string_view key);
  void LockMap(bool locked);
};

}  // namespace Meta
