/*
 * Keeps the registered parts and periodically hands out drawing orders to their renderers. Init
 * empties the list and, in a playing world, starts the repeating routine that OnDestroyed stops.
 * Each refresh works on its own copy of the list and takes parts out one by one.
 */
#include "Vantor/Game/Sorting/Sorter.h"

#include <algorithm>

#include "Vantor/Game/Sorting/SortablePart.h"
#include "engine/SceneObject.h"
#include "engine/Waits.h"
#include "engine/World.h"
#include "engine/content/Registration.h"
#include "engine/render/Renderer.h"

namespace Vantor::Game::Sorting {

void Sorter::Describe(engine::TypeDescription<Sorter>&) {}

void Sorter::Init() {
  _sortableParts.clear();
  if (GetSceneObject().GetWorld().IsPlaying()) _updateCoroutine = StartRoutine(UpdateRoutine());
}

void Sorter::OnDestroyed() {
  SceneSingleton<Sorter>::OnDestroyed();
  if (_updateCoroutine) StopRoutine(_updateCoroutine);
  _updateCoroutine = {};
}

engine::Routine Sorter::UpdateRoutine() {
  for (;;) {
    // The wait comes first, so the routine's first sort happens one interval after it starts.
    co_await engine::Seconds(RefreshSeconds);
    RefreshSorting();
  }
}

void Sorter::AddSortablePart(SortablePart* part) {
  if (!part) return;
  const bool present = std::any_of(_sortableParts.begin(), _sortableParts.end(),
                                   [part](const engine::Ref<SortablePart>& p) { return p.Get() == part; });
  if (!present) _sortableParts.emplace_back(part);
}

void Sorter::RemoveSortablePart(SortablePart* part) {
  // References whose part no longer exists are swept out along with the given one.
  std::erase_if(_sortableParts, [part](const engine::Ref<SortablePart>& p) { return !p || p.Get() == part; });
}

std::vector<SortablePart*> Sorter::SortableParts() const {
  std::vector<SortablePart*> parts;
  for (const auto& part : _sortableParts) {
    if (SortablePart* alive = part.Get()) parts.push_back(alive);
  }
  return parts;
}

void Sorter::RefreshSorting() {
  std::vector<SortablePart*> remaining = SortableParts();
  int order = 0;
  while (!remaining.empty()) {
    // The part highest on screen; of parts at one height, the last in the list.
    auto picked = remaining.begin();
    for (auto it = remaining.begin(); it != remaining.end(); ++it) {
      // This is a scan and not a std::sort because CompareTo answers -1 both ways for equal
      // heights, which breaks the strict ordering std::sort requires. With A and B at y 2 and C at
      // y 5, listed in that order, the picks are C, B, A.
      if ((*it)->CompareTo(**picked) < 0) picked = it;
    }
    SortablePart* part = *picked;
    if (part->IsActiveAndEnabled()) {
      for (const auto& renderer : part->AffectedRenderers()) {
        if (engine::Renderer* alive = renderer.Get()) alive->SetSortingOrder(order);
        // Advances for a destroyed renderer too: parts with 3 and 2 collected renderers take 0 to
        // 2 and 3 to 4 even if one is gone.
        ++order;
      }
    }
    remaining.erase(picked);
  }
}

}  // namespace Vantor::Game::Sorting

ENGINE_REGISTER_COMPONENT(Vantor::Game::Sorting::Sorter, "Sorter")
