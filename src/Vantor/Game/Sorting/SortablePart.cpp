/*
 * Gathers the renderers a level part answers for and signs the part in and out of the scene's
 * sorter as it is enabled and disabled. The sorter ranks parts with CompareTo and numbers the
 * gathered renderers.
 */
#include "Vantor/Game/Sorting/SortablePart.h"

#include <utility>

#include "Vantor/Game/Sorting/Sorter.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/content/Registration.h"
#include "engine/render/Renderer.h"

namespace Vantor::Game::Sorting {

void SortablePart::Describe(engine::TypeDescription<SortablePart>& d) { d.Optional("corners", &SortablePart::_corners); }

void SortablePart::SetCorners(std::vector<engine::Vector3> corners) {
  if (GetSceneObject().GetWorld().IsPlaying()) return;
  _corners = std::move(corners);
}

int SortablePart::CompareTo(const SortablePart& other) const {
  if (&other == this) return 0;
  // Equal heights give -1 whichever part asks, and the sorter's scan relies on this to let the
  // later part win a tie.
  return GetTransform().Position().y < other.GetTransform().Position().y ? 1 : -1;
}

engine::Vector3 SortablePart::WorldCorner(size_t index) const {
  const engine::Vector3 local = index < _corners.size() ? _corners[index] : engine::Vector3{};
  const engine::Vector2 world = GetTransform().TransformPoint({local.x, local.y});
  return {world.x, world.y, GetTransform().Position().z + local.z};
}

void SortablePart::OnCreated() {
  _affectedRenderers.clear();
  for (engine::Renderer* renderer : GetSceneObject().GetComponentsInChildren<engine::Renderer>(true)) {
    if (renderer->SortingLayer() != SortedLayer) continue;
    // Without this test a renderer under a nested part would be numbered by both parts, and the
    // later one would overwrite the other's order.
    if (renderer->GetSceneObject().GetComponentInParent<SortablePart>() != this) continue;
    _affectedRenderers.emplace_back(renderer);
  }
}

void SortablePart::OnEnabled() {
  if (Sorter* sorter = Sorter::Instance()) sorter->AddSortablePart(this);
}

void SortablePart::OnDisabled() {
  if (Sorter* sorter = Sorter::ExistingInstance()) sorter->RemoveSortablePart(this);
}

}  // namespace Vantor::Game::Sorting

ENGINE_REGISTER_COMPONENT(Vantor::Game::Sorting::SortablePart, "SortablePart")
