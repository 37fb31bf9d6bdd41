/*
 * Describes, checks and registers a trigger made of other triggers, and makes its handler. The
 * content check reports each empty or owner-bound part at its own index, then looks for a cycle
 * through the whole tree of parts.
 */
#include "Vantor/Common/Triggers/MultiTrigger.h"

#include <unordered_set>

#include "Vantor/Common/Triggers/MultiTriggerHandler.h"
#include "engine/content/Registration.h"

namespace Vantor::Common::Triggers {
namespace {
// Searches depth first. The seen set keeps shared parts from being searched twice and ends the
// recursion on cycles that do not pass through the target. Null parts fail the cast and are
// skipped.
bool Reaches(const MultiTrigger& from, const MultiTrigger& target, std::unordered_set<const MultiTrigger*>& seen) {
  for (const BaseTrigger* part : from.Triggers()) {
    if (part == &target) return true;
    const auto* compound = dynamic_cast<const MultiTrigger*>(part);
    if (compound && seen.insert(compound).second && Reaches(*compound, target, seen)) return true;
  }
  return false;
}
}  // namespace

bool MultiTrigger::IsPartOfItself() const {
  std::unordered_set<const MultiTrigger*> seen;
  return Reaches(*this, *this, seen);
}

void MultiTrigger::Describe(engine::TypeDescription<MultiTrigger>& d) {
  d.Base<Trigger>();
  d.Field("triggers", &MultiTrigger::_triggers);
  d.Check([](const MultiTrigger& trigger, const engine::ReadContext& where) {
    for (size_t i = 0; i < trigger._triggers.size(); ++i) {
      const engine::ReadContext part = where.At("triggers").At(i);
      // Needs its own test, because CheckUsableWithoutOwner accepts null without an error.
      if (!trigger._triggers[i]) {
        part.Error("a part of a compound trigger names no trigger");
      } else {
        CheckUsableWithoutOwner(trigger._triggers[i], part);
      }
    }
    if (trigger.IsPartOfItself()) where.At("triggers").Error("the compound trigger is a part of itself");
  });
}

std::unique_ptr<ITriggerHandler> MultiTrigger::GetHandler() const {
  return std::make_unique<MultiTriggerHandler>(NeededCount(), EventType(), this);
}

bool MultiTrigger::EventFitsConditions(const TriggerHandlerEvent*, const Handler&) const { return true; }

}  // namespace Vantor::Common::Triggers

ENGINE_REGISTER_ASSET(Vantor::Common::Triggers::MultiTrigger, "MultiTrigger")
