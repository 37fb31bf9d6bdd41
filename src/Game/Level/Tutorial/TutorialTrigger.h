#pragma once

#include <cstdint>

#include "Game/Level/Tutorial/TutorialEvent.h"
#include "Vantor/Common/Triggers/Trigger.h"

namespace Level::Tutorial {

// Counts the shows or hides of one step of the level's tutorial, chosen by its number in the step list.
class TutorialTrigger : public ::Vantor::Common::Triggers::Trigger<TutorialEvent, TutorialEventType, std::int32_t> {
 public:
  // Authored fields: those of Trigger, tutorialIndex.
  static void Describe(engine::TypeDescription<TutorialTrigger>& d);

  bool EventFitsConditions(const TutorialEvent* event, const Handler& handler) const override;
  std::int32_t TutorialIndex() const { return _tutorialIndex; }

 private:
  std::int32_t _tutorialIndex = 0;
};

}  // namespace Level::Tutorial
