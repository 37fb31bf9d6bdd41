#pragma once

#include <memory>
#include <stdexcept>

#include "Vantor/Common/Triggers/Trigger.h"
#include "Vantor/Game/LevelObject/ITriggerWithLevelObject.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "Vantor/Game/LevelObject/TriggerWithLevelObjectHandler.h"
#include "Vantor/Utils/Tags/TagCollection.h"

namespace Vantor::Game::LevelObject {

// A trigger whose events are about level objects: it counts those of any object, of its owner (the
// level object whose state transition holds it) or of objects sharing a tag with it.
template <class TEvent, class TEventType, class TEventTarget>
class TriggerWithLevelObject : public Common::Triggers::Trigger<TEvent, TEventType, TEventTarget>,
                               public ITriggerWithLevelObject {
 public:
  using TriggerBase = Common::Triggers::Trigger<TEvent, TEventType, TEventTarget>;
  using Handler = typename TriggerBase::Handler;
  using BoundHandler = TriggerWithLevelObjectHandler<TEvent, TEventType, TEventTarget>;

  static constexpr const char* OwnerNeededMessage =
      "For trigger type 'TriggerOwner' you need to call GetHandler(LevelObject levelObject) instead";

  // Authored fields: those of Trigger, targetType, targetTags, targetPrefabId, targetInstanceId.
  static void Describe(engine::TypeDescription<TriggerWithLevelObject>& d) {
    d.template Base<TriggerBase>();
    d.Optional("targetType", &TriggerWithLevelObject::_targetType);
    d.Optional("targetTags", &TriggerWithLevelObject::_targetTags);
    d.Optional("targetPrefabId", &TriggerWithLevelObject::_targetPrefabId);
    d.Optional("targetInstanceId", &TriggerWithLevelObject::_targetInstanceId);
  }

  // The unbound handler; a TriggerOwner trigger has no owner here and fails.
  std::unique_ptr<Common::Triggers::ITriggerHandler> GetHandler() const override {
    if (_targetType == TriggerWithLevelObjectType::TriggerOwner) throw std::logic_error(OwnerNeededMessage);
    return MakeHandler(nullptr);
  }
  std::unique_ptr<Common::Triggers::ITriggerHandler> GetHandler(LevelObject* levelObject) const override {
    return MakeHandler(levelObject);
  }
  bool NeedsOwner() const override { return _targetType == TriggerWithLevelObjectType::TriggerOwner; }

  bool EventFitsConditions(const TEvent* event, const Handler& handler) const override {
    switch (_targetType) {
      case TriggerWithLevelObjectType::Any:
        return true;
      case TriggerWithLevelObjectType::TriggerOwner: {
        const auto* bound = dynamic_cast<const BoundHandler*>(&handler);
        return bound && GetEventLevelObject(event) == bound->TargetLevelObject();
      }
      case TriggerWithLevelObjectType::LevelObjectWithTags: {
        const LevelObject* object = GetEventLevelObject(event);
        return object && object->TagCollection().HasIntersection(_targetTags.Tags());
      }
    }
    return false;
  }

  TriggerWithLevelObjectType TargetType() const override { return _targetType; }
  const Utils::Tags::TagCollection& TargetTags() const { return _targetTags; }
  // Which level object an event is about; none when there is no event.
  virtual LevelObject* GetEventLevelObject(const TEvent* event) const = 0;

 protected:
  // The handler of this kind, bound to `levelObject` (which may be none).
  virtual std::unique_ptr<Common::Triggers::ITriggerHandler> MakeHandler(LevelObject* levelObject) const {
    return std::make_unique<BoundHandler>(this->NeededCount(), this->EventType(), this, levelObject);
  }

 private:
  TriggerWithLevelObjectType _targetType = TriggerWithLevelObjectType::Any;
  Utils::Tags::TagCollection _targetTags;
  int _targetPrefabId = 0;
  int _targetInstanceId = 0;
};

}  // namespace Vantor::Game::LevelObject
