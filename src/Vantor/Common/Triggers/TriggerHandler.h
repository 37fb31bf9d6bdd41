#pragma once

#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Common/Triggers/ITriggerHandler.h"
#include "Vantor/Common/Triggers/Trigger.h"
#include "Vantor/Common/Triggers/TriggerHandlerEvent.h"

namespace Vantor::Common::Triggers {

// Counts the events of class TEvent that have the handler's subtype and pass the trigger's own
// test. It says so on the bus after each counted event: TriggerHandlerUpdate while not complete,
// TriggerHandlerComplete once the count reaches NeededCount (a needed count of 0 or less completes
// on the first counted event). Once complete, further events change nothing until the next Start.
template <class TEvent, class TEventType, class TEventTarget>
class TriggerHandler : public ITriggerHandler {
 public:
  using TriggerType = Trigger<TEvent, TEventType, TEventTarget>;

  TriggerHandler(int neededCount, TEventType eventType, const TriggerType* trigger)
      : _eventType(eventType), _trigger(trigger), _neededCount(neededCount) {}
  ~TriggerHandler() override { Unlisten(); }
  TriggerHandler(const TriggerHandler&) = delete;
  TriggerHandler& operator=(const TriggerHandler&) = delete;

  int NeededCount() const override { return _neededCount; }
  bool IsComplete() const override { return _isComplete; }
  int CurrentCount() const override { return _currentCount; }

  void Start() override {
    _isComplete = false;
    _currentCount = 0;
    _started = true;
    // Taken out first, so that starting again never registers twice.
    auto* bus = Events::EventManager::Instance();
    bus->RemoveEventListener<TEvent, &TriggerHandler::Receive>(this);
    bus->AddEventListener<TEvent, &TriggerHandler::Receive>(this);
  }
  void Stop() override {
    _started = false;
    Unlisten();
  }
  bool Started() const { return _started; }

  // The generic test: the event's subtype is the handler's and the trigger accepts the event.
  virtual void OnEvent(const TEvent& event) {
    if (event.EventSubtype() == _eventType && _trigger->EventFitsConditions(&event, *this)) IncreaseCount();
  }

  TEventType EventType() const { return _eventType; }
  const TriggerType* GetTrigger() const { return _trigger; }

 protected:
  void SetEventType(TEventType eventType) { _eventType = eventType; }
  void SetTrigger(const TriggerType* trigger) { _trigger = trigger; }
  void SetNeededCount(int neededCount) { _neededCount = neededCount; }

  void IncreaseCount() {
    if (_isComplete) return;
    ++_currentCount;
    if (_currentCount >= _neededCount) {
      _isComplete = true;
      Events::EventManager::Instance()->DispatchEvent(
          TriggerHandlerEvent(TriggerHandlerEventType::TriggerHandlerComplete, this));
    } else {
      Events::EventManager::Instance()->DispatchEvent(
          TriggerHandlerEvent(TriggerHandlerEventType::TriggerHandlerUpdate, this));
    }
  }

 private:
  // What the bus calls: the most derived OnEvent.
  void Receive(const TEvent& event) { OnEvent(event); }
  void Unlisten() {
    if (auto* bus = Events::EventManager::ExistingInstance()) {
      bus->RemoveEventListener<TEvent, &TriggerHandler::Receive>(this);
    }
  }

  int _currentCount = 0;
  TEventType _eventType;
  const TriggerType* _trigger;
  int _neededCount;
  bool _isComplete = false;
  bool _started = false;
};

}  // namespace Vantor::Common::Triggers
