/*
 * Registers the trigger base type and holds the content check for places without an owner; a null
 * trigger passes it, so a caller must report a missing one itself.
 */
#include "Vantor/Common/Triggers/BaseTrigger.h"

#include "engine/content/ReadContext.h"
#include "engine/content/Registration.h"

namespace Vantor::Common::Triggers {

void BaseTrigger::CheckUsableWithoutOwner(const BaseTrigger* trigger, const engine::ReadContext& where) {
  if (trigger && trigger->NeedsOwner()) {
    where.Error("the trigger \"" + trigger->Id() +
                "\" targets its owner (TriggerOwner), which only a level object's state transition has");
  }
}

}  // namespace Vantor::Common::Triggers

ENGINE_REGISTER_ASSET(Vantor::Common::Triggers::BaseTrigger, "BaseTrigger")
