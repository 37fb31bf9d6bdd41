/*
 * Keeps two weak lists of level objects, those inside the component's circles and those outside,
 * and hands a derived kind the receivers on the side its state selects. Taking a state starts the
 * listeners at once, and the end-of-frame step empties both lists and tests the whole level. From
 * then on state changes and runner moves retest single objects, or all of them when the area's own
 * object moves. Each test goes through CheckLevelObject, which finds the receiver in a cache,
 * files the object on one side and then calls OnAreasChanged.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/Level/Level.h"
#include "Vantor/Game/LevelObject/Components/BaseComponent.h"
#include "Vantor/Game/LevelObject/Components/Common/Areas/AbstractAreaComponentState.h"
#include "Vantor/Game/LevelObject/Components/Common/Areas/IComponentAffectedByArea.h"
#include "Vantor/Game/LevelObject/Components/Runner/RunnerComponent.h"
#include "Vantor/Game/LevelObject/Components/Runner/RunnerComponentEvent.h"
#include "Vantor/Game/LevelObject/LevelObjectEvent.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace Vantor::Game::LevelObject::Components::Common::Areas {

// The base of every area kind. While active, it sorts the level's objects that carry a receiving
// component of kind TAffected (and share a tag with the state's list) into those whose affected
// point lies in one of its circles and those outside; the kind acts on the side its state selects.
//
// The sets are rebuilt at every activation (at the end of its frame) and an object is tested again
// whenever its state changes. Objects are held weakly: one destroyed meanwhile simply drops out.
template <class TComponentState, class TAffected>
class AbstractAreaComponent : public BaseComponent<TComponentState, AbstractAreaComponentStateType> {
  using Base = BaseComponent<TComponentState, AbstractAreaComponentStateType>;
  using LevelObjectType = ::Vantor::Game::LevelObject::LevelObject;

 public:
  static void Describe(engine::TypeDescription<AbstractAreaComponent>& d) { d.template Base<Base>(); }

  // True when the point lies strictly inside any circle of the current state.
  bool PointIsInAreas(engine::Vector3 point) const {
    const TComponentState* state = this->CurrentState();
    if (!state) return false;
    const engine::Transform& transform = this->GetSceneObject().GetTransform();
    const engine::Vector3 origin = transform.Position();
    // Rotation is in degrees, while the sine and cosine functions take radians.
    const double radians = static_cast<double>(transform.Rotation()) * 3.14159265358979323846 / 180.0;
    const auto cosine = static_cast<float>(std::cos(radians));
    const auto sine = static_cast<float>(std::sin(radians));
    for (const Area& area : state->Areas()) {
      const engine::Vector3 local = area.AreaCenter();
      // Turns the local centre about the z axis and adds the object's position; scale plays no
      // part. An object at (10, 5) rotated by 90 degrees with a local centre of (2, 0) has its
      // circle at (10, 7).
      const engine::Vector3 center{origin.x + local.x * cosine - local.y * sine, origin.y + local.x * sine + local.y * cosine,
                                   origin.z + local.z};
      const engine::Vector3 d = point - center;
      // The z difference counts towards the distance too. With radius 2, a point exactly 2 away is
      // outside, and a radius of 0 covers nothing.
      if (std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) < area.AreaRadius()) return true;
    }
    return false;
  }

  // Tests one level object again and files it inside or outside.
  void CheckLevelObject(LevelObjectType* levelObject) {
    if (!levelObject) return;
    TAffected* affected = ComponentOf(*levelObject);
    const TComponentState* state = this->CurrentState();
    // Without an active receiver or a current state the object is not filed and OnAreasChanged is
    // not called; the same holds for the tag test below.
    if (!affected || !affected->Active() || !state) return;
    if (!levelObject->TagCollection().HasIntersection(state->AffectedObjectsTags().Tags())) return;
    if (PointIsInAreas(affected->AffectedPoint())) {
      // Adding to one list always goes with removal from the other, so an object is never on both
      // sides when OnAreasChanged runs.
      Insert(_affectedLevelObjectsInAreas, levelObject);
      Erase(_affectedLevelObjectsOutsideAreas, levelObject);
    } else {
      Insert(_affectedLevelObjectsOutsideAreas, levelObject);
      Erase(_affectedLevelObjectsInAreas, levelObject);
    }
    OnAreasChanged();
  }

  // OnAreasChanged runs after each object filed, not once at the end, so during a full pass an
  // override sees lists that are still being filled.
  void CheckAllLevelObjects() {
    auto* level = ::Vantor::Game::Level::Level::ExistingInstance();
    if (!level) return;
    for (LevelObjectType* levelObject : level->LevelObjects()) CheckLevelObject(levelObject);
  }

  // The receiving components on the side the current state selects, inside first for AllObjects.
  std::vector<TAffected*> AffectedComponents() const {
    // The result holds plain pointers taken at this moment. Use it at once and ask again later, as
    // a receiver may be destroyed in between.
    std::vector<TAffected*> components;
    const TComponentState* state = this->CurrentState();
    if (!state) return components;
    const auto addFrom = [&](const std::vector<engine::Ref<LevelObjectType>>& set) {
      for (const auto& entry : set) {
        if (LevelObjectType* levelObject = entry.Get()) {
          // Filed objects have passed through ComponentOf, so the cache already knows their
          // receiver and this const method needs no lookup on the scene object.
          if (TAffected* affected = KnownComponentOf(*levelObject)) components.push_back(affected);
        }
      }
    };
    switch (state->StateType()) {
      case AbstractAreaComponentStateType::AllObjectsInArea:
        addFrom(_affectedLevelObjectsInAreas);
        break;
      case AbstractAreaComponentStateType::AllObjectsOutsideArea:
        addFrom(_affectedLevelObjectsOutsideAreas);
        break;
      case AbstractAreaComponentStateType::AllObjects:
        addFrom(_affectedLevelObjectsInAreas);
        addFrom(_affectedLevelObjectsOutsideAreas);
        break;
    }
    return components;
  }

  // Counts objects that still exist, whatever side the state selects. It can exceed the number of
  // receivers returned above if a receiver is gone but its object is not.
  size_t InsideCount() const { return LiveCount(_affectedLevelObjectsInAreas); }
  size_t OutsideCount() const { return LiveCount(_affectedLevelObjectsOutsideAreas); }

 protected:
  // Called after every check of an object; the default does nothing.
  virtual void OnAreasChanged() {}

  void ActivateCurrentState() override {
    // Events that arrive between this point and the end of the frame may already file objects;
    // OnActivationComplete discards that and starts over.
    if (_listening) return;
    auto* bus = ::Vantor::Common::Events::EventManager::Instance();
    bus->template AddEventListener<LevelObjectEvent, &AbstractAreaComponent::OnAnyLevelObjectEvent>(this);
    bus->template AddEventListener<Runner::RunnerComponentEvent, &AbstractAreaComponent::OnRunnerEvent>(this);
    _listening = true;
  }
  void OnActivationComplete() override {
    // Starting empty drops objects filed under the previous state, whose tags or circles may not
    // fit the new one.
    _affectedLevelObjectsInAreas.clear();
    _affectedLevelObjectsOutsideAreas.clear();
    CheckAllLevelObjects();
  }
  // The lists stay filled. While this runs CurrentState() is still the old state, so an overriding
  // kind can still ask AffectedComponents whom to release.
  void DeactivateCurrentState() override {
    if (!_listening) return;
    _listening = false;
    if (auto* bus = ::Vantor::Common::Events::EventManager::ExistingInstance()) {
      bus->template RemoveEventListener<LevelObjectEvent, &AbstractAreaComponent::OnAnyLevelObjectEvent>(this);
      bus->template RemoveEventListener<Runner::RunnerComponentEvent, &AbstractAreaComponent::OnRunnerEvent>(this);
    }
  }

 private:
  struct Known {
    engine::Ref<LevelObjectType> levelObject;
    engine::Ref<TAffected> component;
  };

  // Looked up once per object and remembered, also when it has none.
  TAffected* ComponentOf(LevelObjectType& levelObject) {
    auto found = _componentsByLevelObjects.find(levelObject.InstanceId());
    // The id alone is not enough: an entry counts only if its weak reference still leads to this
    // very object. Otherwise the receiver is looked up again and the entry replaced.
    if (found == _componentsByLevelObjects.end() || found->second.levelObject.Get() != &levelObject) {
      Known known{engine::Ref<LevelObjectType>(&levelObject),
                  engine::Ref<TAffected>(levelObject.GetSceneObject().template GetComponent<TAffected>())};
      found = _componentsByLevelObjects.insert_or_assign(levelObject.InstanceId(), known).first;
    }
    // A remembered absence is final for that object: a receiver added to it after the first lookup
    // is not noticed.
    return found->second.component.Get();
  }
  TAffected* KnownComponentOf(const LevelObjectType& levelObject) const {
    auto found = _componentsByLevelObjects.find(levelObject.InstanceId());
    if (found == _componentsByLevelObjects.end() || found->second.levelObject.Get() != &levelObject) return nullptr;
    return found->second.component.Get();
  }

  static void Insert(std::vector<engine::Ref<LevelObjectType>>& set, LevelObjectType* levelObject) {
    // Destroyed objects are cleared out on each insertion, which keeps the list from filling up
    // with dead entries. The scan after it prevents duplicates.
    std::erase_if(set, [](const engine::Ref<LevelObjectType>& entry) { return !entry; });
    for (const auto& entry : set) {
      if (entry.Get() == levelObject) return;
    }
    set.emplace_back(levelObject);
  }
  static void Erase(std::vector<engine::Ref<LevelObjectType>>& set, LevelObjectType* levelObject) {
    std::erase_if(set, [levelObject](const engine::Ref<LevelObjectType>& entry) { return !entry || entry.Get() == levelObject; });
  }
  static size_t LiveCount(const std::vector<engine::Ref<LevelObjectType>>& set) {
    return static_cast<size_t>(std::count_if(set.begin(), set.end(), [](const auto& entry) { return static_cast<bool>(entry); }));
  }

  void OnAnyLevelObjectEvent(const LevelObjectEvent& event) {
    if (event.EventSubtype() != LevelObjectEventType::StateChanged || !this->CurrentState()) return;
    CheckLevelObject(event.Target());
  }
  void OnRunnerEvent(const Runner::RunnerComponentEvent& event) {
    if (event.EventSubtype() != Runner::RunnerComponentEventType::Moved || !event.Target() || !this->CurrentState()) return;
    LevelObjectType* unit = event.Target()->LevelObject();
    // When the area's own object moves, its circles move with it and each object may change sides.
    // For another runner only that one can have crossed an edge. The null test matters because a
    // missing unit would otherwise equal a missing level object.
    if (unit && unit == this->LevelObject()) {
      CheckAllLevelObjects();
    } else {
      CheckLevelObject(unit);
    }
  }

  // Keyed by instance id and kept across states. Entries are overwritten but not removed, so one
  // for a destroyed object remains with empty references.
  std::unordered_map<int, Known> _componentsByLevelObjects;
  std::vector<engine::Ref<LevelObjectType>> _affectedLevelObjectsInAreas;
  std::vector<engine::Ref<LevelObjectType>> _affectedLevelObjectsOutsideAreas;
  // True while both bus listeners are installed, so they are added and removed as a pair.
  bool _listening = false;
};

}  // namespace Vantor::Game::LevelObject::Components::Common::Areas
