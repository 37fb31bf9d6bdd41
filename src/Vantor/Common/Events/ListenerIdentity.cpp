/*
 * Builds the hash of a listener's identity once and compares identities field by field, so a
 * removal can find what an equal, separately built identity registered.
 */
#include "Vantor/Common/Events/ListenerIdentity.h"

#include <functional>

namespace Vantor::Common::Events {
namespace {
// The shifted seed makes the result depend on the order of the calls, so the constructor's order
// is part of the hash.
std::size_t Combine(std::size_t seed, std::size_t value) {
  return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}
}  // namespace

ListenerIdentity::ListenerIdentity(std::type_index eventClass, const void* receiver, int receiverId,
                                   std::type_index methodType, std::shared_ptr<const MethodKey> method)
    : _eventClass(eventClass),
      _receiver(receiver),
      _receiverId(receiverId),
      _methodType(methodType),
      _method(std::move(method)) {
  // Methods of one receiver share a hash; equality tells them apart.
  std::size_t hash = std::hash<std::type_index>()(_eventClass);
  hash = Combine(hash, std::hash<const void*>()(_receiver));
  hash = Combine(hash, std::hash<int>()(_receiverId));
  _hash = Combine(hash, std::hash<std::type_index>()(_methodType));
}

bool ListenerIdentity::operator==(const ListenerIdentity& other) const {
  // The method types must be compared before SameAs, which casts the other key to its own type
  // unchecked.
  return _hash == other._hash && _eventClass == other._eventClass && _receiver == other._receiver &&
         _receiverId == other._receiverId && _methodType == other._methodType && _method->SameAs(*other._method);
}

}  // namespace Vantor::Common::Events
