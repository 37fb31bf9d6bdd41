#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/PointerEventData.h"
#include "engine/Routine.h"

namespace engine {

class Collider2D;
struct RoutineState;

// A component with an enabled flag and lifecycle hooks, called in this order of life:
// OnCreated (once, when its object is first active), OnEnabled, OnFirstFrame (before its first
// OnFrame), OnFrame and OnFixedStep while live, OnDisabled, OnDestroyed.
class Behaviour : public Component {
 public:
  ~Behaviour() override;

  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Enabled and on an object that is active in the hierarchy.
  bool IsActiveAndEnabled() const;

  // Lower numbers run first in OnFrame and OnFixedStep; equal numbers in creation order.
  virtual int UpdateOrder() const { return 0; }

  // Routines hosted here end when this behaviour is destroyed or its object deactivated; disabling
  // the behaviour alone does not stop them.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  virtual void OnFirstFrame() {}
  virtual void OnFrame() {}
  virtual void OnFixedStep() {}
  virtual void OnDisabled() {}
  virtual void OnDestroyed() {}

  // Pointer hooks, called by the UI event system. Enter and exit reach every behaviour of the objects
  // the pointer comes onto or leaves; down, up, click and drag go to the first object, from the one
  // hit upwards, with a behaviour that overrides the hook (the base hooks pass the event on).
  virtual void OnPointerEnter(PointerEventData&) {}
  virtual void OnPointerExit(PointerEventData&) {}
  virtual void OnPointerDown(PointerEventData& data) { data.passedOn = true; }
  virtual void OnPointerUp(PointerEventData& data) { data.passedOn = true; }
  virtual void OnPointerClick(PointerEventData& data) { data.passedOn = true; }
  virtual void OnPointerDrag(PointerEventData& data) { data.passedOn = true; }
  virtual void OnTriggerEnter(Collider2D&) {}
  virtual void OnTriggerExit(Collider2D&) {}
  virtual void OnFocusChanged(bool) {}

  // Life-cycle bookkeeping, read by the world.
  bool Created() const { return _created; }
  bool Live() const { return _live; }
  bool FirstFrameDone() const { return _firstFrameDone; }

 private:
  friend class World;
  friend class RoutineScheduler;
  bool _enabled = true;
  bool _created = false;
  bool _live = false;  // OnEnabled ran and OnDisabled has not
  bool _firstFrameDone = false;
  bool _firstFrameQueued = false;
  bool _destroyedCalled = false;
  std::vector<std::shared_ptr<RoutineState>> _routines;
};

}  // namespace engine
