#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/content/Template.h"
#include "engine/content/TypeDescription.h"

namespace Level {

class QuestObjectComponent;

// Puts a mark over every quest object of its kind (quest marks, or question marks), made from its
// template once per object, shown and hidden as the object asks, destroyed with the object.
class QuestMarkDrawer : public engine::Behaviour {
 public:
  // Authored fields: questIcon (required), isQuestionMark.
  static void Describe(engine::TypeDescription<QuestMarkDrawer>& d);

  void OnDestroyed() override;

  void AddToList(QuestObjectComponent& questObject);
  void Remove(QuestObjectComponent& questObject);
  // The mark over that object, if this drawer made one.
  engine::SceneObject* MarkOf(const QuestObjectComponent& questObject) const;

 private:
  struct Mark {
    engine::Ref<QuestObjectComponent> questObject;
    engine::Ref<engine::SceneObject> mark;
    int subscription = 0;
  };

  void OnChangeState(QuestObjectComponent& questObject, bool visible);
  static void Place(engine::SceneObject& mark, const QuestObjectComponent& questObject);

  const engine::Template* questIcon = nullptr;
  bool _isQuestionMark = false;
  std::vector<Mark> existingMarks;
};

}  // namespace Level
