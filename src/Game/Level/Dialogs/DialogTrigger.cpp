/*
 * Narrows a dialog event trigger to a single dialog, picked by its authored number.
 */
#include "Game/Level/Dialogs/DialogTrigger.h"

#include "Vantor/Common/Triggers/TriggerHandler.h"
#include "engine/content/Registration.h"

namespace Level::Dialogs {

void DialogTrigger::Describe(engine::TypeDescription<DialogTrigger>& d) {
  d.Base<Trigger>();
  d.Optional("dialogIndex", &DialogTrigger::_dialogIndex);
}

// A null event never fits. With _dialogIndex 2 only events whose target is 2 pass, the third
// dialog, since DialogsUI counts from 0.
bool DialogTrigger::EventFitsConditions(const DialogEvent* event, const Handler&) const {
  return event && event->Target() == _dialogIndex;
}

}  // namespace Level::Dialogs

ENGINE_REGISTER_ENUM(Level::Dialogs::DialogEventType, "DialogEventType",
                     {{"Show", Level::Dialogs::DialogEventType::Show}, {"Hide", Level::Dialogs::DialogEventType::Hide}})
ENGINE_REGISTER_ASSET(Level::Dialogs::DialogTrigger, "DialogTrigger")
