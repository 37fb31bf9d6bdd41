/*
 * Keeps a registry of colliders, answers point queries from it, and turns overlaps into trigger
 * enter and exit calls. Each step finds the current overlaps, compares them with the contacts of
 * the step before, and notifies both sides of the differences. Contacts are held twice: id pairs
 * for quick lookup, and refs that tell whether the colliders still exist. Handlers may disable or
 * destroy colliders, so refs are checked again before each call.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/physics/Collider2D.h"

namespace engine {

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point) {
  World* world = World::Current();
  return world ? world->GetPhysics().QueryPoint(point) : std::vector<Collider2D*>{};
}

std::vector<Collider2D*> Physics2D::QueryPoint(Vector2 point) const {
  std::vector<Collider2D*> found;
  for (const auto& ref : _colliders) {
    Collider2D* c = ref.Get();
    if (c && c->Participates() && c->OverlapPoint(point)) found.push_back(c);
  }
  return found;
}

void Physics2D::Register(Collider2D& collider) {
  // Sweeps out refs to colliders that are gone, so the registry does not grow with dead entries.
  std::erase_if(_colliders, [](const auto& ref) { return !ref; });
  _colliders.emplace_back(&collider);
}

void Physics2D::Notify(Collider2D& self, Collider2D& other, bool enter) {
  Ref<Collider2D> otherRef(&other);
  for (Behaviour* b : self.GetSceneObject().GetComponents<Behaviour>()) {
    // An earlier handler in this loop may have ended this behaviour or the other collider, so both
    // are checked on each turn.
    if (!b->Live() || !otherRef) continue;
    World& world = self.GetSceneObject().GetWorld();
    if (enter) {
      world.Guard(*b, "OnTriggerEnter", [b, &other] { b->OnTriggerEnter(other); });
    } else {
      world.Guard(*b, "OnTriggerExit", [b, &other] { b->OnTriggerExit(other); });
    }
  }
}

void Physics2D::EndContacts(Collider2D& collider, bool forget) {
  int id = collider.InstanceId();
  std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> ended;
  for (auto it = _contactRefs.begin(); it != _contactRefs.end();) {
    Collider2D* a = it->first.Get();
    Collider2D* b = it->second.Get();
    bool involved = a == &collider || b == &collider;
    if (involved) {
      _contacts.erase({a ? a->InstanceId() : 0, b ? b->InstanceId() : 0});
      ended.push_back(*it);
      it = _contactRefs.erase(it);
    } else {
      ++it;
    }
  }
  // Handlers run only after the walk over _contactRefs is done: one that disables another collider
  // comes back into this method and would change the vector under the iterator.
  for (auto& [a, b] : ended) {
    if (a && b) {
      Notify(*a, *b, false);
      if (a && b) Notify(*b, *a, false);
    }
  }
  if (forget) std::erase_if(_colliders, [id](const auto& ref) { return !ref || ref->InstanceId() == id; });
}

void Physics2D::Step() {
  // Plain pointers are enough here, because no handler runs until the lists of enters and exits
  // are complete.
  std::vector<Collider2D*> live;
  for (const auto& ref : _colliders) {
    if (ref && ref->Participates()) live.push_back(ref.Get());
  }
  std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> current;
  std::set<Contact> currentKeys;
  for (size_t i = 0; i < live.size(); ++i) {
    // Starting at i + 1 visits each pair once, with the earlier registered collider first. The
    // registry keeps its order, so the same two colliders give the same key on later steps.
    for (size_t j = i + 1; j < live.size(); ++j) {
      Collider2D* a = live[i];
      Collider2D* b = live[j];
      // A pair needs at least one trigger to make a contact, and colliders on the same object do
      // not make contacts with each other.
      if (!a->IsTrigger() && !b->IsTrigger()) continue;
      if (&a->GetSceneObject() == &b->GetSceneObject()) continue;
      if (!a->Overlaps(*b)) continue;
      currentKeys.insert({a->InstanceId(), b->InstanceId()});
      current.emplace_back(a, b);
    }
  }
  std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> exits;
  for (const auto& pair : _contactRefs) {
    if (!pair.first || !pair.second) continue;
    if (!currentKeys.count({pair.first->InstanceId(), pair.second->InstanceId()})) exits.push_back(pair);
  }
  std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> enters;
  for (const auto& pair : current) {
    if (!_contacts.count({pair.first->InstanceId(), pair.second->InstanceId()})) enters.push_back(pair);
  }
  // The new state is stored before any handler runs, so a handler that disables a collider has
  // EndContacts work on this step's contacts. A pair that overlaps in steps 1 and 2 and parts in
  // step 3 gets enter, nothing, then exit.
  _contacts = std::move(currentKeys);
  _contactRefs = std::move(current);
  for (auto& [a, b] : exits) {
    if (a && b) Notify(*a, *b, false);
    // The first call may have destroyed either collider, so the refs are tested again before the
    // other side is told.
    if (a && b) Notify(*b, *a, false);
  }
  for (auto& [a, b] : enters) {
    if (a && b) Notify(*a, *b, true);
    if (a && b) Notify(*b, *a, true);
  }
}

}  // namespace engine
