#pragma once

#include <cstdint>

#include "Game/Level/Dialogs/DialogEvent.h"
#include "Vantor/Common/Triggers/Trigger.h"

namespace Level::Dialogs {

// Counts the shows or hides of one dialog of the level, chosen by its number in the dialog list.
class DialogTrigger : public ::Vantor::Common::Triggers::Trigger<DialogEvent, DialogEventType, std::int32_t> {
 public:
  // Authored fields: those of Trigger, dialogIndex.
  static void Describe(engine::TypeDescription<DialogTrigger>& d);

  bool EventFitsConditions(const DialogEvent* event, const Handler& handler) const override;
  std::int32_t DialogIndex() const { return _dialogIndex; }

 private:
  std::int32_t _dialogIndex = 0;
};

}  // namespace Level::Dialogs
