#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "engine/Object.h"

namespace Vantor::Common::Events {

// Who a listener is: the event class it listens for, its receiver object and the receiver's member
// function. Two listeners built apart from the same three are the same listener, so an owner can
// build a fresh one to unregister. Engine objects are also told apart by their instance id, which
// is never reused, so a new object at a dead one's address is never taken for it.
class ListenerIdentity {
 public:
  template <class TEvent, class TReceiver, class TMethod>
  static ListenerIdentity Of(const TReceiver* receiver, TMethod method) {
    int receiverId = 0;
    if constexpr (std::is_base_of_v<engine::Object, TReceiver>) {
      receiverId = static_cast<const engine::Object*>(receiver)->InstanceId();
    }
    return ListenerIdentity(typeid(TEvent), receiver, receiverId, typeid(TMethod),
                            std::make_shared<TypedMethodKey<TMethod>>(method));
  }

  bool operator==(const ListenerIdentity& other) const;
  std::size_t Hash() const { return _hash; }
  const std::type_index& EventClass() const { return _eventClass; }

  struct Hasher {
    std::size_t operator()(const ListenerIdentity& identity) const { return identity.Hash(); }
  };

 private:
  struct MethodKey {
    virtual ~MethodKey() = default;
    // Called only for keys of the same method type.
    virtual bool SameAs(const MethodKey& other) const = 0;
  };
  template <class TMethod>
  struct TypedMethodKey final : MethodKey {
    explicit TypedMethodKey(TMethod m) : method(m) {}
    bool SameAs(const MethodKey& other) const override {
      return static_cast<const TypedMethodKey&>(other).method == method;
    }
    TMethod method;
  };

  ListenerIdentity(std::type_index eventClass, const void* receiver, int receiverId, std::type_index methodType,
                   std::shared_ptr<const MethodKey> method);

  std::type_index _eventClass;
  const void* _receiver;
  int _receiverId;
  std::type_index _methodType;
  std::shared_ptr<const MethodKey> _method;
  std::size_t _hash;
};

}  // namespace Vantor::Common::Events
