#pragma once

#include <set>
#include <utility>
#include <vector>

#include "engine/Ref.h"
#include "engine/Vector2.h"

namespace engine {

class Collider2D;

// Point queries over the colliders of a world, and trigger-zone contacts, evaluated every fixed step.
class Physics2D {
 public:
  // Every collider at the point, in registration order.
  static std::vector<Collider2D*> OverlapPointAll(Vector2 point);

  std::vector<Collider2D*> QueryPoint(Vector2 point) const;
  void Register(Collider2D& collider);
  // Ends the collider's contacts with exit calls; with `forget` it also leaves the registry.
  void EndContacts(Collider2D& collider, bool forget);
  // One fixed step: enter and exit calls for contacts that began or ended.
  void Step();
  int ContactCount() const { return static_cast<int>(_contacts.size()); }

 private:
  using Contact = std::pair<int, int>;  // instance ids, trigger first
  static void Notify(Collider2D& self, Collider2D& other, bool enter);

  std::vector<Ref<Collider2D>> _colliders;
  std::set<Contact> _contacts;
  std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> _contactRefs;
};

}  // namespace engine
