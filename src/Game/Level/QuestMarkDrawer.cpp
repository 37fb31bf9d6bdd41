/*
 * Keeps one mark for each quest object of the drawer's kind and follows that object's visibility.
 * A quest object hands itself to AddToList, which makes the mark and subscribes to the object's
 * ChangeStateHandler; from then on OnChangeState shows, hides and places the mark. Each entry
 * keeps its subscription number, which Remove and OnDestroyed need to unsubscribe.
 */
#include "Game/Level/QuestMarkDrawer.h"

#include <algorithm>

#include "Game/Level/QuestObjectComponent.h"
#include "engine/World.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Registration.h"

namespace Level {

void QuestMarkDrawer::Describe(engine::TypeDescription<QuestMarkDrawer>& d) {
  d.Field("questIcon", &QuestMarkDrawer::questIcon);
  d.Optional("isQuestionMark", &QuestMarkDrawer::_isQuestionMark);
}

void QuestMarkDrawer::Place(engine::SceneObject& mark, const QuestObjectComponent& questObject) {
  mark.GetTransform().SetPosition(questObject.GetTransform().Position() + questObject.Offset());
}

engine::SceneObject* QuestMarkDrawer::MarkOf(const QuestObjectComponent& questObject) const {
  for (const Mark& entry : existingMarks) {
    if (entry.questObject.Get() == &questObject) return entry.mark.Get();
  }
  return nullptr;
}

void QuestMarkDrawer::AddToList(QuestObjectComponent& questObject) {
  // Objects of the other kind are turned away here, so a quest object can offer itself to every
  // drawer. The MarkOf test keeps a repeated call from adding a second mark and subscription.
  if (_isQuestionMark != questObject.IsQuestionMark() || !questIcon || MarkOf(questObject)) return;
  engine::SceneObject* mark = engine::Instantiate(*questIcon, &questObject.GetSceneObject());
  if (!mark) return;
  Place(*mark, questObject);
  // The callback holds a bare pointer to this drawer, so it must be removed before the drawer
  // goes.
  const int subscription = questObject.ChangeStateHandler.Add(
      [this](QuestObjectComponent& changed, bool visible) { OnChangeState(changed, visible); });
  existingMarks.push_back({engine::Ref<QuestObjectComponent>(questObject), engine::Ref<engine::SceneObject>(mark), subscription});
}

void QuestMarkDrawer::OnChangeState(QuestObjectComponent& questObject, bool visible) {
  if (questObject.IsQuestionMark() != _isQuestionMark) return;
  engine::SceneObject* mark = MarkOf(questObject);
  if (!mark) return;
  mark->SetActive(visible);
  // Placed again on each showing, because the offset is applied only at the moment of placing.
  if (visible) Place(*mark, questObject);
}

void QuestMarkDrawer::Remove(QuestObjectComponent& questObject) {
  std::erase_if(existingMarks, [&](const Mark& entry) {
    if (entry.questObject.Get() != &questObject) return false;
    // Unsubscribes first, as the number is lost once the entry is erased.
    questObject.ChangeStateHandler.Remove(entry.subscription);
    if (engine::SceneObject* mark = entry.mark.Get()) mark->GetWorld().Destroy(mark);
    return true;
  });
}

void QuestMarkDrawer::OnDestroyed() {
  for (const Mark& entry : existingMarks) {
    if (QuestObjectComponent* questObject = entry.questObject.Get()) questObject->ChangeStateHandler.Remove(entry.subscription);
  }
  existingMarks.clear();
}

}  // namespace Level

ENGINE_REGISTER_COMPONENT(Level::QuestMarkDrawer, "QuestMarkDrawer")
