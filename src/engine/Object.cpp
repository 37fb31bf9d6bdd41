#include "engine/Object.h"

namespace engine {
namespace {
int NextInstanceId() {
  // Ids keep growing so that a destroyed object's id is never reused by a live one.
  static int next = 0;
  return ++next;
}
}  // namespace

Object::Object() : _instanceId(NextInstanceId()), _token(std::make_shared<Object*>(this)) {}

Object::~Object() { *_token = nullptr; }

}  // namespace engine
