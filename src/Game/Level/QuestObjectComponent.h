#pragma once

#include <string>
#include <vector>

#include "Vantor/Game/LevelObject/LevelObjectEvent.h"
#include "engine/Behaviour.h"
#include "engine/Callbacks.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "engine/content/TypeDescription.h"

namespace Vantor::Game::LevelObject {
class LevelObject;
}

namespace Level {

// Marks a level object as a quest's object (or a question's): the scene's quest mark drawers put
// their mark over it, shown except in the states listed in hideInStates and while it is inactive.
class QuestObjectComponent : public engine::Behaviour {
 public:
  // Real time before the object announces itself, so that every drawer exists.
  static constexpr double StartDelay = 0.5;

  // Authored fields: hideInStates, offset, isQuestionMark, isActive.
  static void Describe(engine::TypeDescription<QuestObjectComponent>& d);

  void OnFirstFrame() override;
  void OnDestroyed() override;

  // Raised with the component and whether its mark should be visible.
  engine::Callbacks<QuestObjectComponent&, bool> ChangeStateHandler;

  const std::vector<std::string>& HideInStates() const { return hideInStates; }
  Vantor::Game::LevelObject::LevelObject* LevelObject() const { return levelObject.Get(); }
  engine::Vector3 Offset() const { return offset; }
  bool IsQuestionMark() const { return isQuestionMark; }
  bool IsActive() const { return isActive; }
  void SetIsActive(bool active);
  bool Visible() const;

 private:
  engine::Routine Begin();
  void OnLevelObjectEvent(const Vantor::Game::LevelObject::LevelObjectEvent& event);
  void Announce();

  std::vector<std::string> hideInStates;
  engine::Vector3 offset;
  bool isQuestionMark = false;
  engine::Ref<Vantor::Game::LevelObject::LevelObject> levelObject;
  bool isActive = true;
  bool _listening = false;
};

}  // namespace Level
