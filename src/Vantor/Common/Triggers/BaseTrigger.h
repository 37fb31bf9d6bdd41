#pragma once

#include <memory>

#include "engine/content/Asset.h"

namespace engine {
class ReadContext;
}

namespace Vantor::Common::Triggers {

class ITriggerHandler;

// The root of every authored trigger. Triggers are shared, read-only records: each use makes its
// own handler, which holds all run-time state.
class BaseTrigger : public engine::Asset {
 public:
  // A fresh handler, not yet started.
  virtual std::unique_ptr<ITriggerHandler> GetHandler() const = 0;

  // True for triggers that count events of the level object they belong to: only a level object's
  // state transition can make their handler.
  virtual bool NeedsOwner() const { return false; }

  // Content check for a place where no level object owns the trigger (level conditions, parts of
  // a compound trigger): the trigger must not need an owner.
  static void CheckUsableWithoutOwner(const BaseTrigger* trigger, const engine::ReadContext& where);
};

}  // namespace Vantor::Common::Triggers
