/*
 * Draws a route as a trail of cached icons, in a routine that spreads the work over time. Show
 * stops the running routine and hands back its icons before it starts Draw, which gets a path from
 * the nav graph, walks it in equal steps with one icon per step, and then frees the icons in the
 * order they were placed. Successive runs share _points and _pathStack, so only one Draw may be
 * alive at a time.
 */
#include "Game/Level/BlockedPathDrawer.h"

#include "Game/Level/HudPlacement.h"
#include "Vantor/Game/LevelObject/Components/Work/WorkComponent.h"
#include "Vantor/Game/NavGraph/NavGraph.h"
#include "Vantor/Game/NavGraph/NavGraphPoint.h"
#include "Vantor/Utils/Cache/PrefabsCache.h"
#include "engine/Waits.h"
#include "engine/content/Registration.h"

namespace Level {

using ::Vantor::Game::LevelObject::Components::Work::WorkComponent;
using ::Vantor::Game::NavGraph::NavGraph;
using ::Vantor::Game::NavGraph::NavGraphPoint;
using ::Vantor::Utils::Cache::CachablePrefab;
using ::Vantor::Utils::Cache::PrefabsCache;

void BlockedPathDrawer::Describe(engine::TypeDescription<BlockedPathDrawer>& d) {
  d.Field("blockedIcon", &BlockedPathDrawer::_blockedIcon);
  d.Field("crossIcon", &BlockedPathDrawer::_crossIcon);
  d.Field("freeIcon", &BlockedPathDrawer::_freeIcon);
}

void BlockedPathDrawer::OnDestroyed() {
  SceneSingleton::OnDestroyed();
  StopRoutine(_pointsCoroutine);
}

CachablePrefab* BlockedPathDrawer::TemplateOf(IconKind kind) const {
  switch (kind) {
    case IconKind::Free:
      return _freeIcon.Get();
    case IconKind::Cross:
      return _crossIcon.Get();
    case IconKind::Blocked:
      return _blockedIcon.Get();
  }
  return nullptr;
}

std::vector<BlockedPathDrawer::IconKind> BlockedPathDrawer::IconKinds() const {
  std::vector<IconKind> kinds;
  for (const PlacedIcon& placed : _points) kinds.push_back(placed.kind);
  return kinds;
}

std::vector<engine::SceneObject*> BlockedPathDrawer::Icons() const {
  std::vector<engine::SceneObject*> icons;
  for (const PlacedIcon& placed : _points) icons.push_back(placed.icon.Get());
  return icons;
}

void BlockedPathDrawer::FreeIcon(const PlacedIcon& placed) const {
  engine::SceneObject* icon = placed.icon.Get();
  // An icon whose object is gone, or a cache that no longer exists, is passed over, so this can be
  // called late in the scene's life.
  auto* cache = PrefabsCache::ExistingInstance();
  if (icon && cache) cache->FreeCachedInstance(icon->GetComponent<CachablePrefab>());
}

void BlockedPathDrawer::ClearIcons() {
  for (const PlacedIcon& placed : _points) FreeIcon(placed);
  _points.clear();
}

void BlockedPathDrawer::Show(WorkComponent* workComponent, NavGraphPoint* basePoint) {
  // Stopped before the clearing: a routine still running would go on adding icons to the emptied
  // list.
  StopRoutine(_pointsCoroutine);
  ClearIcons();
  _pointsCoroutine = StartRoutine(Draw(engine::Ref<WorkComponent>(workComponent), engine::Ref<NavGraphPoint>(basePoint)));
}

void BlockedPathDrawer::PlaceIcon(engine::Vector2 position, IconKind kind) {
  auto* cache = PrefabsCache::Instance();
  engine::SceneObject* icon = cache ? cache->GetCachedInstanceForPrefab(TemplateOf(kind), &GetSceneObject().GetTransform())
                                    : nullptr;
  // Nothing is recorded without an icon, so _points holds only icons that were really obtained
  // from the cache.
  if (!icon) return;
  PlaceOverWorldPoint(icon->GetTransform(), {position.x, position.y, 0.0f});
  _points.push_back({engine::Ref<engine::SceneObject>(icon), kind});
}

engine::Routine BlockedPathDrawer::Draw(engine::Ref<WorkComponent> workComponent, engine::Ref<NavGraphPoint> basePoint) {
  WorkComponent* work = workComponent.Get();
  NavGraphPoint* base = basePoint.Get();
  NavGraph* graph = NavGraph::ExistingInstance();
  if (!work || !base || !graph) co_return;
  const auto workpoint = work->GetNearestFreeWaypointWithDistance(base->AffectedEdges(), true);
  // An object whose work points are all taken has no route to show.
  if (!workpoint.workpoint) co_return;
  graph->GetPath(base->AffectedEdges(), *workpoint.workpoint, &_pathStack, true);
  if (_pathStack.Empty()) co_return;

  const engine::Vector3 start = base->GetTransform().Position();
  engine::Vector2 position{start.x, start.y};
  engine::Vector2 target = position;
  bool hasTarget = false;
  bool blocked = false;
  bool nextIsCross = false;
  for (;;) {
    // The step is measured along the route, not straight across corners. From (0, 0) with
    // waypoints (0.3, 0) and (0.3, 1), the first step spends 0.3 reaching the corner and 0.2
    // beyond it, placing an icon at (0.3, 0.2). The second lands on (0.3, 0.7); the third runs out
    // of path after 0.3 and places none.
    float left = StepLength;
    bool pathDone = false;
    while (left > 0.0f) {
      if (!hasTarget) {
        if (_pathStack.Empty()) {
          pathDone = true;
          break;
        }
        target = _pathStack.Pop();
        // The marker is a sentinel among the path's points, not a place, so it is caught before it
        // can become the walker's target. From here on blocked stays set; a further marker in a
        // later step gives another cross.
        if (target == NavGraph::BlockerMarker) {
          blocked = true;
          nextIsCross = true;
          continue;
        }
        hasTarget = true;
      }
      const float distance = engine::Vector2::Distance(position, target);
      // An exact fit counts as arrival, and the next point is popped in the following step. The
      // other branch runs only when the distance is greater than left, hence above zero, so a zero
      // vector is never normalized.
      if (distance <= left) {
        position = target;
        left -= distance;
        hasTarget = false;
      } else {
        position = position + (target - position).Normalized() * left;
        left = 0.0f;
      }
    }
    // A last partial step places nothing.
    if (pathDone) break;
    IconKind kind = IconKind::Free;
    // Only the first icon after a marker is a cross; the flag is cleared below, so the following
    // ones are plain blocked dots.
    if (blocked) kind = nextIsCross ? IconKind::Cross : IconKind::Blocked;
    nextIsCross = false;
    PlaceIcon(position, kind);
    co_await engine::Seconds(StepSeconds);
  }
  co_await engine::Seconds(StepSeconds);
  // The trail goes again, oldest dot first.
  while (!_points.empty()) {
    // Each icon leaves the list before the wait, so if Show stops the routine there, ClearIcons
    // frees just the icons still out.
    FreeIcon(_points.front());
    _points.erase(_points.begin());
    co_await engine::Seconds(StepSeconds);
  }
}

}  // namespace Level

ENGINE_REGISTER_COMPONENT(Level::BlockedPathDrawer, "BlockedPathDrawer")
