/*
 * Narrows a trigger on tutorial events to one step by comparing the event's target with an
 * authored number.
 */
#include "Game/Level/Tutorial/TutorialTrigger.h"

#include "Vantor/Common/Triggers/TriggerHandler.h"
#include "engine/content/Registration.h"

namespace Level::Tutorial {

void TutorialTrigger::Describe(engine::TypeDescription<TutorialTrigger>& d) {
  d.Base<Trigger>();
  d.Optional("tutorialIndex", &TutorialTrigger::_tutorialIndex);
}

// Compares the number alone, not show against hide. Numbers are zero-based, so the default 0 fits
// the list's first step.
bool TutorialTrigger::EventFitsConditions(const TutorialEvent* event, const Handler&) const {
  return event && event->Target() == _tutorialIndex;
}

}  // namespace Level::Tutorial

ENGINE_REGISTER_ENUM(Level::Tutorial::TutorialEventType, "TutorialEventType",
                     {{"Show", Level::Tutorial::TutorialEventType::Show}, {"Hide", Level::Tutorial::TutorialEventType::Hide}})
ENGINE_REGISTER_ASSET(Level::Tutorial::TutorialTrigger, "TutorialTrigger")
