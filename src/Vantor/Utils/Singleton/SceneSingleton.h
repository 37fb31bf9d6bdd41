#pragma once

#include <stdexcept>
#include <type_traits>

#include "Vantor/Utils/Singleton/SceneSwitchWaiter.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/TypeName.h"
#include "engine/World.h"

namespace Vantor::Utils::Singleton {

// One manager per scene, found or created on first access: class Level : public SceneSingleton<Level>.
//
// Instance() finds an active object of class T in the loaded scenes or creates one (an object named
// after the class, "Vantor::Game::Level::Level"); whichever object becomes the instance runs Init()
// once. A second object of the class removes its own scene object when created. Once the instance
// is destroyed, Instance() gives none until the next scene-switch event, so that teardown code does
// not raise managers from the dead.
//
// Classes that override OnCreated or OnDestroyed call these first.
template <class T>
class SceneSingleton : public engine::Behaviour {
 public:
  // The instance, found or created; none while the destroyed one waits for the next scene, or when T
  // is abstract. Fails when no world is playing.
  static T* Instance() {
    engine::World* world = engine::World::Current();
    if (!world || !world->IsPlaying()) {
      throw std::logic_error("Trying to instantinate singleton in edit mode!");
    }
    State& state = StateFor(*world);
    if (!state.instance) {
      if (T* found = world->FindObjectOfType<T>()) MakeInstance(*found);
    }
    if (T* instance = state.instance.Get()) return instance;
    if constexpr (std::is_abstract_v<T>) {
      return nullptr;
    } else {
      if (state.waitForNextScene.Waiting()) return nullptr;
      engine::SceneObject* object = world->CreateObject(engine::TypeNameOf<T>());
      T* created = object->AddComponent<T>();
      // Its creation hook has made it the instance, unless a build holds the hooks back.
      MakeInstance(*created);
      return state.instance.Get();
    }
  }

  // The instance if there is one now; never searches, creates or fails. For code that runs while
  // scenes are torn down ("does the bus still exist?").
  static T* ExistingInstance() {
    engine::World* world = engine::World::Current();
    if (!world) return nullptr;
    return StateFor(*world).instance.Get();
  }

  // The manager's one-time set-up, run when this object becomes the instance.
  virtual void Init() = 0;

  void OnCreated() override {
    T& self = Self();
    MakeInstance(self);
    if (StateFor(GetSceneObject().GetWorld()).instance.Get() != &self) {
      GetSceneObject().GetWorld().Destroy(&GetSceneObject());
    }
  }

  void OnDestroyed() override {
    State& state = StateFor(GetSceneObject().GetWorld());
    if (state.instance.Get() != &Self()) return;
    state.instance.Reset();
    state.waitForNextScene.Wait();
  }

 protected:
  SceneSingleton() = default;

  static bool IsInstance(const T& candidate) {
    return StateFor(candidate.GetSceneObject().GetWorld()).instance.Get() == &candidate;
  }

 private:
  struct State {
    long long world = 0;  // the serial of the world this state belongs to
    engine::Ref<T> instance;
    SceneSwitchWaiter waitForNextScene;
  };

  // Per class; a new world (a new run of the game) starts from no instance and no waiting.
  static State& StateFor(const engine::World& world) {
    static State state;
    if (state.world != world.Serial()) {
      state.world = world.Serial();
      state.instance.Reset();
      state.waitForNextScene.Reset();
    }
    return state;
  }

  static void MakeInstance(T& candidate) {
    State& state = StateFor(candidate.GetSceneObject().GetWorld());
    if (state.instance) return;
    state.instance.Reset(&candidate);
    candidate.Init();
  }

  T& Self() { return static_cast<T&>(*this); }
};

}  // namespace Vantor::Utils::Singleton
