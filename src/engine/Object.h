#pragma once

#include <memory>

#include "engine/HierarchyStamp.h"

namespace engine {

// Root of scene objects and components. Each live object has an id unique among live objects and a
// token that weak handles (Ref) watch: the token dies with the object.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  int InstanceId() const { return _instanceId; }
  // True once destruction was asked for; the object itself goes at the end of the frame.
  bool DestroyRequested() const { return _destroyRequested; }

  const std::shared_ptr<Object*>& Token() const { return _token; }

 protected:
  friend class World;
  void MarkDestroyRequested() {
    _destroyRequested = true;
    HierarchyStamp::Bump();
  }

 private:
  int _instanceId;
  bool _destroyRequested = false;
  std::shared_ptr<Object*> _token;
};

}  // namespace engine
