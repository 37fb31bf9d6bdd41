/*
 * Turns the height of a sorting point into drawing orders for one object's renderers. OnCreated
 * gathers the renderers and sets their layer, and OnFrame offsets each one from a freshly computed
 * base order by its place in that list. Renderers added to the hierarchy afterwards are not
 * numbered until OnCreated runs again.
 */
#include "Vantor/Game/Sorting/SimpleYSorter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/SceneObject.h"
#include "engine/content/Registration.h"
#include "engine/render/Renderer.h"

namespace Vantor::Game::Sorting {

void SimpleYSorter::Describe(engine::TypeDescription<SimpleYSorter>& d) {
  d.Field("sortingLayer", &SimpleYSorter::_sortingLayer);
  d.Optional("sortingPoint", &SimpleYSorter::_sortingPoint);
  d.Optional("invertOrder", &SimpleYSorter::_invertOrder);
  d.Optional("ignoreRenderers", &SimpleYSorter::_ignoreRenderers);
}

bool SimpleYSorter::Ignored(const engine::Renderer* renderer) const {
  return std::any_of(_ignoreRenderers.begin(), _ignoreRenderers.end(),
                     [renderer](const engine::Ref<engine::Renderer>& r) { return r.Get() == renderer; });
}

void SimpleYSorter::OnCreated() {
  // The engine has no sorting groups, so every renderer is ordered on its own already.
  _renderers.clear();
  for (engine::Renderer* renderer : GetSceneObject().GetComponentsInChildren<engine::Renderer>(true)) {
    _renderers.emplace_back(renderer);
    if (!Ignored(renderer)) renderer->SetSortingLayer(_sortingLayer);
  }
}

int SimpleYSorter::BaseOrder() const {
  const engine::Transform& transform = GetTransform();
  const double radians = static_cast<double>(transform.Rotation()) * std::numbers::pi / 180.0;
  // The y part of the sorting point after turning it by the object's angle in degrees; the
  // object's scale is not applied. For the point (0, -0.4), no rotation and a position y of 2,
  // worldY is 1.6 and the order -160.
  const double rotatedY = _sortingPoint.x * std::sin(radians) + _sortingPoint.y * std::cos(radians);
  const double worldY = rotatedY + transform.Position().y;
  // nearbyint rounds halves to the even neighbour in the default rounding mode.
  return static_cast<int>(std::nearbyint(worldY * -OrdersPerUnit));
}

void SimpleYSorter::OnFrame() {
  const int base = BaseOrder();
  for (size_t i = 0; i < _renderers.size(); ++i) {
    engine::Renderer* renderer = _renderers[i].Get();
    // The index comes from the list position, so a skipped renderer leaves a gap and the others
    // keep their orders.
    if (!renderer || Ignored(renderer)) continue;
    const int index = static_cast<int>(i);
    renderer->SetSortingOrder(_invertOrder ? base - index : base + index);
  }
}

}  // namespace Vantor::Game::Sorting

ENGINE_REGISTER_COMPONENT(Vantor::Game::Sorting::SimpleYSorter, "SimpleYSorter")
