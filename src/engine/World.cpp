/*
 * Runs the world: it owns the objects, calls the behaviours' hooks and moves everything on by one
 * frame per Step. A behaviour goes from attachment through activation to a queue for its first
 * frame, and gets its per-frame hooks only after that. Destroy marks its target at once, but the
 * hooks and the deletion wait for the queue to be processed late in the frame, ahead of any scene
 * switch. Hooks may create, disable or destroy things, so state flags are set before a hook is
 * called, and the walks that run hooks use copies, weak references or bounded indices.
 */
#include "engine/World.h"

#include "engine/HierarchyStamp.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

#include "engine/Backend.h"
#include "engine/Log.h"
#include "engine/SceneLoadOperation.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/FrameFigures.h"

namespace engine {
namespace {
// The newest world; each world remembers the one it displaced, so that its destructor can put it
// back.
World* g_current = nullptr;
long long g_nextSerial = 0;

// Lists a parent before its children, which activation and flag refresh rely on.
void PreOrder(SceneObject& root, std::vector<SceneObject*>& out) {
  out.push_back(&root);
  for (Transform* child : root.GetTransform().Children()) PreOrder(child->GetSceneObject(), out);
}

// A snapshot of references, so a hook can attach or delete components while the caller walks it;
// an emptied reference shows that a behaviour is gone.
std::vector<Ref<Behaviour>> BehavioursOf(const SceneObject& object) {
  std::vector<Ref<Behaviour>> found;
  for (const auto& c : object.Components()) {
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) found.emplace_back(b);
  }
  return found;
}
}  // namespace

// Starts with an empty scene, so that objects can be created before a scene is loaded. The
// surviving scene is kept outside _scenes, which is why a scene switch leaves its objects alone.
World::World()
    : _survivingScene(std::make_unique<Scene>("DontDestroyOnLoad", true)),
      _routines(std::make_unique<RoutineScheduler>()),
      _physics(std::make_unique<Physics2D>()) {
  _scenes.push_back(std::make_unique<Scene>("Untitled"));
  _activeScene = _scenes.back().get();
  _serial = ++g_nextSerial;
  _previous = g_current;
  g_current = this;
}

World::~World() {
  // Runs while this is still the current world, so that hooks called during the teardown can reach
  // it through Current().
  Shutdown();
  while (!_subsystems.empty()) _subsystems.pop_back();
  if (g_current == this) g_current = _previous;
}

World* World::Current() { return g_current; }

World& World::Require() {
  if (!g_current) throw std::logic_error("no running world");
  return *g_current;
}

void World::ReportFailure(const Component& who, const char* hook, const std::string& what) {
  // Gives, for example, "Door (Opener) failed in OnFrame: " followed by the reason.
  Log::Error(who.GetSceneObject().Name() + " (" + who.TypeName() + ") failed in " + hook + ": " + what);
}

// ---------------------------------------------------------------- objects

SceneObject* World::CreateObject(std::string name, SceneObject* parent) {
  auto object = std::make_unique<SceneObject>(*this, std::move(name));
  SceneObject* raw = object.get();
  raw->_creationIndex = _nextCreationIndex++;
  _objects.push_back(std::move(object));
  if (parent) {
    // keepWorld is false, so the local values stay as they are and the new object sits at its
    // parent's origin.
    raw->_transform.SetParent(&parent->GetTransform(), false);
  } else {
    raw->_scene = _activeScene;
    _activeScene->_roots.push_back(raw);
  }
  // Remembered by reference, because the object may be gone again before the scope closes.
  if (Building()) _builtObjects.emplace_back(raw);
  return raw;
}

void World::Destroy(SceneObject* object) {
  // A target already marked, on its own or as part of a larger subtree, is not queued twice.
  if (!object || object->DestroyRequested()) return;
  std::vector<SceneObject*> subtree;
  PreOrder(*object, subtree);
  // The whole subtree is marked now, so lookups and hooks pass over it for the rest of the frame.
  // Only its top is queued; TearDown collects what is below it.
  for (SceneObject* o : subtree) {
    o->MarkDestroyRequested();
    for (const auto& c : o->Components()) c->MarkDestroyRequested();
  }
  _destroyQueue.emplace_back(static_cast<Object*>(object));
}

void World::Destroy(Component* component) {
  if (!component || component->DestroyRequested()) return;
  component->MarkDestroyRequested();
  _destroyQueue.emplace_back(static_cast<Object*>(component));
}

World::BuildScope::BuildScope(World& world) : _world(world) { ++_world._buildDepth; }

World::BuildScope::~BuildScope() {
  // Scopes nest, and just the outermost one activates what was built.
  if (--_world._buildDepth > 0) return;
  // Taken out before any hook runs, since a hook may open a build scope of its own and fill the
  // list again.
  auto built = std::move(_world._builtObjects);
  _world._builtObjects.clear();
  std::unordered_set<SceneObject*> inBatch;
  for (const auto& ref : built) {
    if (ref) inBatch.insert(ref.Get());
  }
  // Activate from the top of each built subtree, so parents come before children.
  for (const auto& ref : built) {
    SceneObject* object = ref.Get();
    if (!object) continue;
    Transform* parent = object->GetTransform().Parent();
    // The parent's own activation walks down to this object. An object can be listed several
    // times, once for itself and once for each attached component; the repeats find its behaviours
    // already created and live.
    if (parent && inBatch.count(&parent->GetSceneObject())) continue;
    if (object->ActiveInHierarchy() && !object->DestroyRequested()) _world.Activate(*object);
  }
}

void World::OnComponentAttached(SceneObject& object, Component& component) {
  if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
    // Entered even when the object is inactive; the frame loops skip it until it is live.
    _updateList.push_back(behaviour);
    _updateListDirty = true;
  }
  if (Building()) {
    // Also covers a component added to an object that existed before the scope opened.
    _builtObjects.emplace_back(&object);
    return;
  }
  if (object.ActiveInHierarchy()) Activate(object);
}

void World::OnActiveChanged(SceneObject& object) {
  std::vector<SceneObject*> activated;
  std::vector<SceneObject*> deactivated;
  // The flags of the whole subtree are settled before the first hook runs, so hooks see the final
  // state.
  RefreshActiveFlags(object, activated, deactivated);
  if (Building()) return;  // the build's end activates what is active then
  // The flags are collected in pre-order, so the front entry is the topmost change, and the call
  // walks everything below it.
  if (!deactivated.empty()) Deactivate(*deactivated.front());
  if (!activated.empty()) Activate(*activated.front());
}

void World::RefreshActiveFlags(SceneObject& root, std::vector<SceneObject*>& activated,
                               std::vector<SceneObject*>& deactivated) {
  std::vector<SceneObject*> subtree;
  PreOrder(root, subtree);
  for (SceneObject* o : subtree) {
    Transform* parent = o->GetTransform().Parent();
    // Reads the parent's flag, which pre-order has already refreshed. When a parent is switched
    // off, a child that is itself on turns inactive, while a child that was already off is skipped
    // as unchanged.
    bool now = o->_activeSelf && (!parent || parent->GetSceneObject()._activeInHierarchy);
    if (now == o->_activeInHierarchy) continue;
    o->_activeInHierarchy = now;
    (now ? activated : deactivated).push_back(o);
  }
}

void World::Activate(SceneObject& root) {
  std::vector<SceneObject*> subtree;
  PreOrder(root, subtree);
  std::vector<Ref<SceneObject>> objects(subtree.begin(), subtree.end());
  for (const auto& ref : objects) {
    for (const auto& behaviourRef : ref ? BehavioursOf(*ref) : std::vector<Ref<Behaviour>>{}) {
      SceneObject* object = ref.Get();
      Behaviour* b = behaviourRef.Get();
      // Tested again for each behaviour, because the hook before it may have deleted, destroyed or
      // switched off the object. Behaviours not reached then are created at a later activation.
      if (!object || !b || !object->ActiveInHierarchy() || object->DestroyRequested()) break;
      if (b->DestroyRequested()) continue;
      if (!b->_created) {
        // Set before the hook: if OnCreated attaches a component, Activate runs again on this
        // object and must not call the hook twice.
        b->_created = true;
        Guard(*b, "OnCreated", [b] { b->OnCreated(); });
      }
      // OnCreated may have changed any of this. A disabled behaviour still gets OnCreated, but not
      // OnEnabled.
      if (behaviourRef && b->_enabled && !b->_live && object->ActiveInHierarchy() && !b->DestroyRequested()) {
        EnableBehaviour(*b);
      }
    }
  }
}

void World::Deactivate(SceneObject& root) {
  std::vector<SceneObject*> subtree;
  PreOrder(root, subtree);
  std::vector<Ref<SceneObject>> objects(subtree.begin(), subtree.end());
  for (const auto& ref : objects) {
    // Skips an object that a hook has switched on again in the meantime.
    if (!ref || ref->ActiveInHierarchy()) continue;
    for (const auto& behaviourRef : BehavioursOf(*ref)) {
      Behaviour* b = behaviourRef.Get();
      if (!b) continue;
      // Stops routines of behaviours that are not live too; only live ones get OnDisabled.
      b->StopAllRoutines();
      if (b->_live) DisableBehaviour(*b);
    }
  }
}

void World::EnableBehaviour(Behaviour& b) {
  // Set before the hook, so a behaviour that disables itself inside OnEnabled is seen as live and
  // gets its OnDisabled.
  b._live = true;
  QueueFirstFrame(b);
  Guard(b, "OnEnabled", [&b] { b.OnEnabled(); });
}

void World::DisableBehaviour(Behaviour& b) {
  b._live = false;
  Guard(b, "OnDisabled", [&b] { b.OnDisabled(); });
}

void World::OnEnabledChanged(Behaviour& b) {
  // The end of the build reads the enabled flag itself, so nothing is lost by returning here.
  if (Building() && !b._created) return;
  SceneObject& object = b.GetSceneObject();
  if (b._enabled) {
    // A behaviour not yet created, or on an inactive object, waits: Activate reads the flag later.
    if (!b._live && b._created && object.ActiveInHierarchy() && !b.DestroyRequested()) EnableBehaviour(b);
  } else if (b._live) {
    DisableBehaviour(b);
  }
}

void World::QueueFirstFrame(Behaviour& b) {
  // The first frame comes once in a behaviour's life, and the queued flag keeps off, on, off, on
  // within one frame from adding a second entry.
  if (b._firstFrameDone || b._firstFrameQueued) return;
  b._firstFrameQueued = true;
  _firstFrameQueue.emplace_back(&b);
}

// ---------------------------------------------------------------- lookups

std::vector<SceneObject*> World::FindObjectsWithTag(const std::string& tag) const {
  std::vector<SceneObject*> found;
  for (const auto& o : _objects) {
    if (!o->DestroyRequested() && o->ActiveInHierarchy() && o->Tag() == tag) found.push_back(o.get());
  }
  return found;
}

SceneObject* World::FindWithTag(const std::string& tag) const {
  // Scans in creation order, so among several active objects with the tag the oldest one wins.
  for (const auto& o : _objects) {
    if (!o->DestroyRequested() && o->ActiveInHierarchy() && o->Tag() == tag) return o.get();
  }
  return nullptr;
}

SceneObject* World::Find(const std::string& name) const {
  for (const auto& o : _objects) {
    if (!o->DestroyRequested() && o->ActiveInHierarchy() && o->Name() == name) return o.get();
  }
  return nullptr;
}

// ---------------------------------------------------------------- destruction and scenes

void World::TearDown(const std::vector<SceneObject*>& roots) {
  // Works in passes over the whole set: mark, disable, call OnDestroyed, delete. Marking comes
  // first so that no hook can bring a doomed behaviour back to life.
  std::vector<SceneObject*> all;
  for (SceneObject* root : roots) PreOrder(*root, all);
  for (SceneObject* o : all) {
    o->MarkDestroyRequested();
    for (const auto& c : o->Components()) c->MarkDestroyRequested();
  }
  std::vector<Ref<SceneObject>> objects(all.begin(), all.end());
  std::vector<Ref<SceneObject>> rootRefs(roots.begin(), roots.end());
  // Every behaviour is disabled before any is destroyed.
  for (const auto& ref : objects) {
    if (!ref) continue;
    for (const auto& behaviourRef : BehavioursOf(*ref)) {
      Behaviour* b = behaviourRef.Get();
      if (!b) continue;
      b->StopAllRoutines();
      if (b->_live) DisableBehaviour(*b);
    }
  }
  for (const auto& ref : objects) {
    if (!ref) continue;
    for (const auto& behaviourRef : BehavioursOf(*ref)) {
      Behaviour* b = behaviourRef.Get();
      // OnDestroyed pairs with OnCreated: a behaviour that was never activated gets neither.
      if (!b || !b->_created || b->_destroyedCalled) continue;
      b->_destroyedCalled = true;
      // Stopped a second time, because an OnDisabled hook may have started new routines.
      b->StopAllRoutines();
      Guard(*b, "OnDestroyed", [b] { b->OnDestroyed(); });
    }
  }
  // Roots that a hook has already deleted have empty references and drop out here.
  std::vector<SceneObject*> remaining;
  for (const auto& ref : rootRefs) {
    if (ref) remaining.push_back(ref.Get());
  }
  DeleteObjects(remaining);
}

// Calls no hooks itself: it collects what goes, cuts it out of every list that points at it, and
// only then frees it.
void World::DeleteObjects(const std::vector<SceneObject*>& roots) {
  std::unordered_set<const SceneObject*> doomed;
  std::unordered_set<const Behaviour*> doomedBehaviours;
  std::unordered_set<Transform*> parents;
  std::unordered_set<Scene*> scenes;
  for (SceneObject* root : roots) {
    std::vector<SceneObject*> subtree;
    PreOrder(*root, subtree);
    for (SceneObject* o : subtree) {
      doomed.insert(o);
      for (const auto& c : o->Components()) {
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) doomedBehaviours.insert(b);
      }
    }
    Transform& t = root->GetTransform();
    if (t.Parent()) {
      parents.insert(t.Parent());
      // Cut directly rather than through SetParent, which would search the parent's child list
      // once for each root and call OnParentChanged.
      t._parent = nullptr;
      HierarchyStamp::Bump();
    }
    if (root->_scene) scenes.insert(root->_scene);
  }
  // Each list is swept once, however many of its entries go: tearing down a scene of many roots
  // stays linear.
  for (Transform* parent : parents) {
    std::erase_if(parent->_children, [&](Transform* child) { return doomed.count(&child->GetSceneObject()) > 0; });
  }
  for (Scene* scene : scenes) {
    std::erase_if(scene->_roots, [&](SceneObject* object) { return doomed.count(object) > 0; });
  }
  if (doomed.empty()) return;
  // The list holds raw pointers, so they must go before the behaviours are freed.
  std::erase_if(_updateList, [&](Behaviour* b) { return doomedBehaviours.count(b) > 0; });
  // Move the doomed out first so that destructors see a consistent world.
  std::vector<std::unique_ptr<SceneObject>> dying;
  // Stable, because lookups and deletion depend on the objects staying in creation order.
  auto split = std::stable_partition(_objects.begin(), _objects.end(),
                                     [&](const auto& o) { return doomed.count(o.get()) == 0; });
  for (auto it = split; it != _objects.end(); ++it) dying.push_back(std::move(*it));
  _objects.erase(split, _objects.end());
  // Children go before their parents, so no transform points at a deleted child list.
  for (auto it = dying.rbegin(); it != dying.rend(); ++it) {
    (*it)->_transform._children.clear();
    it->reset();
  }
}

void World::DestroyComponentNow(Component& component) {
  // Tells after each hook whether the component still exists.
  Ref<Component> ref(&component);
  if (auto* b = dynamic_cast<Behaviour*>(&component)) {
    b->StopAllRoutines();
    if (b->_live) DisableBehaviour(*b);
    if (ref && b->_created && !b->_destroyedCalled) {
      b->_destroyedCalled = true;
      Guard(*b, "OnDestroyed", [b] { b->OnDestroyed(); });
    }
    // Removed before the component is freed, since the frame loops follow these raw pointers.
    std::erase(_updateList, b);
  }
  if (!ref) return;
  auto& list = component.GetSceneObject()._components;
  // Dropping the owner's entry can free the component, so it is not used after this line.
  std::erase_if(list, [&](const auto& c) { return c.get() == &component; });
  HierarchyStamp::Bump();
}

void World::ProcessDestroyQueue() {
  // Hooks may destroy more; keep going until nothing is left.
  for (size_t i = 0; i < _destroyQueue.size(); ++i) {
    Object* target = _destroyQueue[i].Get();
    // Empty when the target went another way, as when LoadSceneNow tears down a scene that still
    // has queued objects.
    if (!target) continue;
    if (auto* object = dynamic_cast<SceneObject*>(target)) {
      TearDown({object});
    } else if (auto* component = dynamic_cast<Component*>(target)) {
      DestroyComponentNow(*component);
    }
  }
  _destroyQueue.clear();
}

// Just notes the name; a later call in the same frame replaces it, and Step makes the switch.
void World::LoadScene(const std::string& name) { _pendingScene = name; }

std::string World::PendingSceneName() const {
  // The named switch comes first here, as it does at the end of Step.
  if (!_pendingScene.empty()) return _pendingScene;
  return _pendingLoad ? _pendingLoad->SceneName() : std::string();
}

bool World::LoadSceneNow(const std::string& name) {
  // Checked before anything is torn down, so an unknown name leaves the running scene as it was.
  if (_sceneLoader && !_sceneLoader->HasScene(name)) {
    Log::Error("Scene not found: \"" + name + "\"");
    return false;
  }
  std::vector<SceneObject*> roots;
  for (const auto& scene : _scenes) {
    roots.insert(roots.end(), scene->_roots.begin(), scene->_roots.end());
  }
  TearDown(roots);
  // Handles what the teardown hooks asked to destroy while the old scenes still exist, as deletion
  // edits their root lists.
  ProcessDestroyQueue();
  _scenes.clear();
  _scenes.push_back(std::make_unique<Scene>(name));
  _activeScene = _scenes.back().get();
  bool built = true;
  // Without a loader the switch still succeeds and gives an empty scene of that name.
  if (_sceneLoader) {
    // Closes before the change is raised, so listeners find objects whose OnCreated and OnEnabled
    // have run, unless an outer scope is still open.
    BuildScope scope(*this);
    built = _sceneLoader->BuildScene(*this, name);
  }
  _activeSceneChanged.Raise(name);
  return built;
}

std::shared_ptr<SceneLoadOperation> World::LoadSceneAsync(const std::string& name) {
  std::shared_ptr<SceneLoadOperation> operation(new SceneLoadOperation(name));
  if (_pendingLoad) _pendingLoad->Fail("the load of \"" + _pendingLoad->SceneName() + "\" was replaced by another");
  _pendingLoad = operation;
  return operation;
}

void World::AdvanceSceneLoad() {
  if (!_pendingLoad) return;
  // Loading fails at the end of the frame it was asked for when the project has no such scene;
  // else it advances as the loader says, frame by frame.
  if (_pendingLoad->_progress < SceneLoadOperation::LoadedProgress) {
    if (_pendingLoad->_sceneName.empty() || (_sceneLoader && !_sceneLoader->HasScene(_pendingLoad->_sceneName))) {
      std::shared_ptr<SceneLoadOperation> failed = std::exchange(_pendingLoad, nullptr);
      failed->Fail("Scene not found: \"" + failed->_sceneName + "\"");
      Log::Error(failed->Error());
      return;
    }
    ++_pendingLoad->_framesLoading;
    const float progress = _sceneLoader ? _sceneLoader->LoadProgress(_pendingLoad->_sceneName, _pendingLoad->_framesLoading)
                                        : SceneLoadOperation::LoadedProgress;
    // Progress does not go back: after 0.5, a report of 0.3 leaves it at 0.5. The upper bound
    // keeps 1 for a scene that has really been switched to.
    _pendingLoad->_progress = std::clamp(progress, _pendingLoad->_progress, SceneLoadOperation::LoadedProgress);
    // Returns even when the load is now complete, so the switch comes at the earliest in the next
    // frame's pass.
    return;
  }
  // A loaded scene waits here, frame after frame, until its activation is allowed.
  if (!_pendingLoad->_allowSceneActivation) return;
  // Taken out before the switch, so a load that a hook starts meanwhile is a new request and does
  // not fail this one.
  std::shared_ptr<SceneLoadOperation> operation = std::exchange(_pendingLoad, nullptr);
  if (!LoadSceneNow(operation->_sceneName)) {
    operation->Fail("the scene \"" + operation->_sceneName + "\" could not be built");
    return;
  }
  operation->_progress = 1.0f;
  operation->_done = true;
}

void World::RequestQuit(int status) {
  // The first request decides the exit status; later ones are ignored.
  if (_quitRequested) return;
  _quitRequested = true;
  _quitStatus = status;
}

void World::Shutdown() {
  if (_shutDown) return;
  std::vector<SceneObject*> roots;
  for (const auto& scene : _scenes) roots.insert(roots.end(), scene->_roots.begin(), scene->_roots.end());
  TearDown(roots);
  ProcessDestroyQueue();
  // A copy, because the teardown edits the scene's own root list.
  std::vector<SceneObject*> surviving = _survivingScene->_roots;
  TearDown(surviving);
  ProcessDestroyQueue();
  // Comes after the last hooks, so that routines they started are stopped as well.
  _routines->StopEverything();
  // Set last, so IsPlaying() still holds while the teardown hooks run.
  _shutDown = true;
}

// ---------------------------------------------------------------- the frame

int World::AddPhaseCallback(FramePhase phase, std::function<void()> callback) {
  // Ids start at 1, and the callbacks of one phase run in the order they were added.
  int id = ++_nextPhaseCallbackId;
  _phaseCallbacks.push_back({id, phase, std::move(callback)});
  return id;
}

void World::RemovePhaseCallback(int id) {
  std::erase_if(_phaseCallbacks, [id](const PhaseCallback& p) { return p.id == id; });
}

void World::RunPhase(FramePhase phase) {
  auto callbacks = _phaseCallbacks;  // a callback may add or remove others
  for (const auto& p : callbacks) {
    if (p.phase != phase) continue;
    // A callback that throws is logged, and the ones after it still run.
    try {
      p.callback();
    } catch (const std::exception& error) {
      Log::Error(std::string("frame phase callback failed: ") + error.what());
    }
  }
}

void World::SortUpdateList() {
  if (!_updateListDirty) return;
  _updateListDirty = false;
  // The list is in order up to the behaviours added since the last sort (removals keep the order).
  // Sorting only what follows the ordered part and merging it in gives what sorting all of it
  // would, stably, for the cost of one pass over the list rather than a sort of it every frame in
  // which something is made.
  auto byOrder = [](const Behaviour* a, const Behaviour* b) { return a->UpdateOrder() < b->UpdateOrder(); };
  // With orders 0, 5, 9 followed by the new 3, 1, the ordered part ends after 9; the tail becomes
  // 1, 3 and the merge gives 0, 1, 3, 5, 9. Equal orders keep the older behaviour first.
  const auto ordered = std::is_sorted_until(_updateList.begin(), _updateList.end(), byOrder);
  if (ordered == _updateList.end()) return;
  std::stable_sort(ordered, _updateList.end(), byOrder);
  std::inplace_merge(_updateList.begin(), ordered, _updateList.end(), byOrder);
}

void World::RunFixedStep() {
  ++_time.fixedStepCount;
  // While this is set, DeltaTime() gives the fixed-step length.
  _time.inFixedStep = true;
  _physics->Step();
  SortUpdateList();
  // Taken before the loop, so behaviours attached by a hook wait for the next pass; the second
  // bound covers a list that has shrunk.
  size_t count = _updateList.size();
  for (size_t i = 0; i < count && i < _updateList.size(); ++i) {
    Behaviour* b = _updateList[i];
    // Fixed steps run before OnFirstFrame in a frame, so a new behaviour gets its first
    // OnFixedStep in a later frame.
    if (!b->_live || !b->_firstFrameDone || b->DestroyRequested()) continue;
    Guard(*b, "OnFixedStep", [b] { b->OnFixedStep(); });
  }
  _routines->ResumeFixedStepWaits(_time.fixedStepCount);
  _time.inFixedStep = false;
}

void World::RunFirstFrames() {
  // Moved out first: a behaviour enabled by one of these hooks is queued for the next frame.
  auto queue = std::move(_firstFrameQueue);
  _firstFrameQueue.clear();
  for (const auto& ref : queue) {
    Behaviour* b = ref.Get();
    if (!b) continue;
    // Cleared before the checks, so a behaviour disabled ahead of its turn can be queued again
    // when it is next enabled.
    b->_firstFrameQueued = false;
    if (b->_firstFrameDone || !b->_live || b->DestroyRequested()) continue;
    b->_firstFrameDone = true;
    Guard(*b, "OnFirstFrame", [b] { b->OnFirstFrame(); });
  }
}

void World::RunFrames() {
  SortUpdateList();
  size_t count = _updateList.size();
  for (size_t i = 0; i < count && i < _updateList.size(); ++i) {
    Behaviour* b = _updateList[i];
    // Leaves out behaviours enabled during this frame's first-frame pass, as their OnFirstFrame is
    // still to come.
    if (!b->_live || !b->_firstFrameDone || b->DestroyRequested()) continue;
    Guard(*b, "OnFrame", [b] { b->OnFrame(); });
  }
}

void World::Step() {
  FrameFigures& figures = FrameFigures::Current();
  figures.BeginFrame();
  // 1. input
  _input.BeginFrame();
  // The count goes up only in the clock step below, so the frame now starting is frameCount + 1.
  if (_backend) _backend->PollInput(_input, _time.frameCount + 1);
  _inputFeed.Apply(_input, _time.frameCount + 1);
  _inputFeed.DropBefore(_time.frameCount);
  if (_input.focusChanged) {
    // A copy, because a hook may attach behaviours and so move the list's storage.
    for (Behaviour* b : std::vector<Behaviour*>(_updateList)) {
      if (b->_live) Guard(*b, "OnFocusChanged", [b, this] { b->OnFocusChanged(_input.focused); });
    }
  }
  // 2. clocks
  double real = _backend ? _backend->FrameSeconds() : _defaultFrameSeconds;
  ++_time.frameCount;
  _time.realTime += real;
  // The clocks sum in double precision, so that sixty frames of 1/60 s make one second.
  double unscaled = std::min(real, static_cast<double>(_time.maximumDeltaTime));
  // A stall of 2 s adds 2 s to the real clock but counts as 1/3 s here; at time scale 0.5 the game
  // moves on by about 0.167 s.
  double scaled = unscaled * static_cast<double>(_time.timeScale);
  _time.unscaledDeltaTime = static_cast<float>(unscaled);
  _time.deltaTime = static_cast<float>(scaled);
  _time.gameTime += scaled;
  // 3. fixed steps owed by the scaled clock
  _time.fixedAccumulator += scaled;
  // Lets a step run when rounding has left the sum a hair short of the step length.
  const double epsilon = 1e-9;
  // What is left over carries to the next frame: at 1/60 s a frame and steps of 0.02 s, the first
  // frame runs none and the next five run one each. At scale 1 the capped frame time limits a
  // frame to 16 or 17 steps. The test for a positive length prevents an endless loop.
  while (_time.fixedAccumulator + epsilon >= _time.fixedDeltaTime && _time.fixedDeltaTime > 0.0f) {
    _time.fixedAccumulator -= _time.fixedDeltaTime;
    RunFixedStep();
  }
  // 4. and 5.
  RunFirstFrames();
  RunFrames();
  // 6. routines waiting for a frame, seconds, a predicate or a request
  _routines->ResumeFrameWaits();
  // 7. and 8.
  RunPhase(FramePhase::Animation);
  // Drawn after animators and tweens have moved things, and before the Render callbacks.
  if (_backend) _backend->Render(*this);
  RunPhase(FramePhase::Render);
  // 9. end of frame
  _routines->ResumeEndOfFrameWaits();
  // 10. deferred destruction
  ProcessDestroyQueue();
  // 11. scene switch
  if (!_pendingScene.empty()) {
    // Emptied before the switch, so a LoadScene call from one of its hooks stays pending for the
    // next frame.
    std::string name = std::exchange(_pendingScene, std::string());
    LoadSceneNow(name);
  }
  AdvanceSceneLoad();
  // Counted after destruction and any switch, so the figures show what the next frame starts with.
  figures.RecordWorld(static_cast<int>(_objects.size()), _routines->WaitingCount());
  figures.EndFrame();
}

}  // namespace engine
