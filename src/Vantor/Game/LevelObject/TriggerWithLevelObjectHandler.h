#pragma once

#include "Vantor/Common/Triggers/TriggerHandler.h"
#include "engine/Ref.h"

namespace Vantor::Game::LevelObject {

class LevelObject;

// A trigger handler that may be bound to a level object (the owner of a TriggerOwner trigger).
template <class TEvent, class TEventType, class TEventTarget>
class TriggerWithLevelObjectHandler : public Common::Triggers::TriggerHandler<TEvent, TEventType, TEventTarget> {
 public:
  using Base = Common::Triggers::TriggerHandler<TEvent, TEventType, TEventTarget>;

  TriggerWithLevelObjectHandler(int neededCount, TEventType eventType, const typename Base::TriggerType* trigger)
      : Base(neededCount, eventType, trigger) {}
  TriggerWithLevelObjectHandler(int neededCount, TEventType eventType, const typename Base::TriggerType* trigger,
                                LevelObject* targetLevelObject)
      : Base(neededCount, eventType, trigger), _targetLevelObject(targetLevelObject) {}

  // The bound object, or none (also once it is destroyed).
  LevelObject* TargetLevelObject() const { return _targetLevelObject.Get(); }

 private:
  engine::Ref<LevelObject> _targetLevelObject;
};

}  // namespace Vantor::Game::LevelObject
