#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Callbacks.h"
#include "engine/Input.h"
#include "engine/backend/headless/InputScript.h"
#include "engine/Ref.h"
#include "engine/RoutineScheduler.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace engine {

class Backend;
class Physics2D;
class SceneLoadOperation;

// Builds scenes by name; the content layer provides one.
class SceneLoader {
 public:
  virtual ~SceneLoader() = default;
  virtual bool HasScene(const std::string& name) const = 0;
  // Creates the scene's objects in the world's active scene. Errors are logged; false when the
  // scene could not be built.
  virtual bool BuildScene(World& world, const std::string& name) = 0;
  // How far a background load of the scene has come (0 to 0.9, loaded) after that many frames:
  // content scenes are at hand at once, loaded by the end of the frame they were asked for.
  virtual float LoadProgress(const std::string& name, int framesLoading) const {
    (void)name;
    return framesLoading >= 1 ? 0.9f : 0.0f;
  }
};

// Subsystems that advance in the frame's later phases (animators, tweens) or draw.
enum class FramePhase { Animation, Render };

// The running game: objects, scenes, clocks, routines, input and the frame loop.
//
// One frame, in order: input is polled; clocks advance; fixed steps owed by the scaled clock run
// (trigger zones, OnFixedStep, fixed-step waits); OnFirstFrame for behaviours enabled since the last
// frame; OnFrame by update order then creation order; routines waiting for a frame, seconds, a
// predicate or a request resume in the order they began waiting; animators and tweens advance;
// render; end-of-frame routines resume (from a snapshot taken when the pass starts); deferred
// destruction; a scene switch asked for during the frame takes place.
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world game code talks to; the newest live world.
  static World* Current();
  static World& Require();
  bool IsPlaying() const { return !_shutDown; }
  // A number no other world of this process has, before or after: tells one run from the next even
  // when a new world takes the place (and address) of an old one.
  long long Serial() const { return _serial; }

  // ---- objects
  SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
  // Destruction is deferred to the end of the frame; OnDisabled always precedes OnDestroyed.
  void Destroy(SceneObject* object);
  void Destroy(Component* component);
  const std::vector<std::unique_ptr<SceneObject>>& Objects() const { return _objects; }

  // While a build scope is open, new objects and components get no hooks; when the outermost scope
  // closes, OnCreated and OnEnabled run for everything built, so a copy is whole before its hooks.
  class BuildScope {
   public:
    explicit BuildScope(World& world);
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    World& _world;
  };
  bool Building() const { return _buildDepth > 0; }

  // ---- lookups (loaded scenes, creation order)
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (const auto& object : _objects) {
      if (object->DestroyRequested() || (!includeInactive && !object->ActiveInHierarchy())) continue;
      if (auto* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> found;
    for (const auto& object : _objects) {
      if (object->DestroyRequested() || (!includeInactive && !object->ActiveInHierarchy())) continue;
      for (T* t : object->GetComponents<T>()) found.push_back(t);
    }
    return found;
  }
  std::vector<SceneObject*> FindObjectsWithTag(const std::string& tag) const;
  SceneObject* FindWithTag(const std::string& tag) const;
  // The first active object of that name.
  SceneObject* Find(const std::string& name) const;

  // ---- scenes
  Scene& ActiveScene() { return *_activeScene; }
  Scene& SurvivingScene() { return *_survivingScene; }
  void SetSceneLoader(SceneLoader* loader) { _sceneLoader = loader; }
  SceneLoader* GetSceneLoader() const { return _sceneLoader; }
  // Switches at the end of the current frame.
  void LoadScene(const std::string& name);
  // Switches now (start-up and tests). Returns false when the scene is unknown or failed to build.
  bool LoadSceneNow(const std::string& name);
  bool SceneSwitchPending() const { return !_pendingScene.empty() || _pendingLoad != nullptr; }
  // The scene a pending switch goes to ("" when none is pending).
  std::string PendingSceneName() const;
  // Starts loading a scene in the background (see SceneLoadOperation); the new scene replaces the
  // loaded ones at the end of the frame in which it is loaded and its activation is allowed. A
  // later request abandons an earlier one that has not been activated (it fails).
  std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name);
  // Raised after a new active scene has been built (by LoadSceneNow, LoadScene or LoadSceneAsync),
  // with its name.
  Callbacks<const std::string&>& ActiveSceneChanged() { return _activeSceneChanged; }
  // Tears down every scene object, then the surviving ones.
  void Shutdown();

  // ---- ending the application: the frame loop stops after the current frame
  void RequestQuit(int status = 0);
  bool QuitRequested() const { return _quitRequested; }
  int QuitStatus() const { return _quitStatus; }

  // ---- the frame
  void SetBackend(Backend* backend) { _backend = backend; }
  Backend* GetBackend() const { return _backend; }
  // One frame; without a backend the frame lasts frameSeconds (default 1/60 s).
  void Step();
  void SetDefaultFrameSeconds(double seconds) { _defaultFrameSeconds = seconds; }
  int AddPhaseCallback(FramePhase phase, std::function<void()> callback);
  void RemovePhaseCallback(int id);

  RoutineScheduler& Routines() { return *_routines; }
  TimeState& GetTime() { return _time; }
  InputState& GetInput() { return _input; }
  // Input made by the program itself (a bot, a demo): applied each frame right after the backend's
  // own input, so it goes through the same path as a person's pointer and keys.
  InputScript& InputFeed() { return _inputFeed; }
  Physics2D& GetPhysics() { return *_physics; }

  // A per-world subsystem (tweens, animators, audio): made by `T(World&)` on first use, one of each
  // type, destroyed after every object of the world, newest first.
  template <class T>
  T& Subsystem() {
    for (const auto& entry : _subsystems) {
      if (*entry.type == typeid(T)) return *static_cast<T*>(entry.object.get());
    }
    auto made = std::make_shared<T>(*this);
    T& result = *made;
    _subsystems.push_back({&typeid(T), std::move(made)});
    return result;
  }

  // Runs a hook, catching what escapes it: logged as an error naming the object; the frame goes on.
  template <class F>
  void Guard(const Component& who, const char* hook, F&& call) {
    try {
      call();
    } catch (const std::exception& error) {
      ReportFailure(who, hook, error.what());
    } catch (...) {
      ReportFailure(who, hook, "unknown error");
    }
  }
  static void ReportFailure(const Component& who, const char* hook, const std::string& what);

  // ---- called by objects and behaviours
  void OnComponentAttached(SceneObject& object, Component& component);
  void OnActiveChanged(SceneObject& object);
  void OnEnabledChanged(Behaviour& behaviour);

 private:
  struct SubsystemEntry {
    const std::type_info* type;
    std::shared_ptr<void> object;
  };
  struct PhaseCallback {
    int id;
    FramePhase phase;
    std::function<void()> callback;
  };

  void Activate(SceneObject& root);
  void Deactivate(SceneObject& root);
  void EnableBehaviour(Behaviour& behaviour);
  void DisableBehaviour(Behaviour& behaviour);
  void QueueFirstFrame(Behaviour& behaviour);
  void RunPhase(FramePhase phase);
  void RunFixedStep();
  void RunFirstFrames();
  void RunFrames();
  void ProcessDestroyQueue();
  void AdvanceSceneLoad();
  void TearDown(const std::vector<SceneObject*>& roots);
  void DeleteObjects(const std::vector<SceneObject*>& roots);
  void DestroyComponentNow(Component& component);
  void SortUpdateList();
  void RefreshActiveFlags(SceneObject& root, std::vector<SceneObject*>& activated,
                          std::vector<SceneObject*>& deactivated);

  std::vector<std::unique_ptr<SceneObject>> _objects;
  std::unique_ptr<Scene> _survivingScene;
  std::vector<std::unique_ptr<Scene>> _scenes;
  Scene* _activeScene = nullptr;
  std::vector<Behaviour*> _updateList;
  bool _updateListDirty = false;
  std::vector<Ref<Behaviour>> _firstFrameQueue;
  std::vector<Ref<Object>> _destroyQueue;
  std::vector<Ref<SceneObject>> _builtObjects;
  int _buildDepth = 0;
  long long _nextCreationIndex = 0;
  std::string _pendingScene;
  std::shared_ptr<SceneLoadOperation> _pendingLoad;
  Callbacks<const std::string&> _activeSceneChanged;
  bool _quitRequested = false;
  int _quitStatus = 0;
  SceneLoader* _sceneLoader = nullptr;
  Backend* _backend = nullptr;
  double _defaultFrameSeconds = 1.0 / 60.0;
  std::vector<PhaseCallback> _phaseCallbacks;
  std::vector<SubsystemEntry> _subsystems;
  int _nextPhaseCallbackId = 0;
  std::unique_ptr<RoutineScheduler> _routines;
  std::unique_ptr<Physics2D> _physics;
  TimeState _time;
  InputState _input;
  InputScript _inputFeed;
  bool _shutDown = false;
  World* _previous = nullptr;
  long long _serial = 0;
};

}  // namespace engine
