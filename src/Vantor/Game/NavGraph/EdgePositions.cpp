/*
 * Keeps edge crossings in a flat list that is scanned in order, so a lookup costs time in
 * proportion to the number of crossed edges.
 */
#include "Vantor/Game/NavGraph/EdgePositions.h"

#include <algorithm>

namespace Vantor::Game::NavGraph {

std::span<const float> EdgePositions::Positions(int edgeIndex) const {
  const Slots* slots = Find(edgeIndex);
  if (!slots) return {};
  return {slots->data(), slots->size()};
}

EdgePositions::Slots& EdgePositions::Slot(int edgeIndex) {
  for (Entry& entry : _entries) {
    if (entry.edge == edgeIndex) return entry.slots;
  }
  // Adding may move the entries: spans from Positions and references from earlier Slot calls must
  // not be used afterwards.
  _entries.push_back({edgeIndex, {-1.0f, -1.0f}});
  return _entries.back().slots;
}

const EdgePositions::Slots* EdgePositions::Find(int edgeIndex) const {
  auto it = std::find_if(_entries.begin(), _entries.end(), [edgeIndex](const Entry& e) { return e.edge == edgeIndex; });
  return it == _entries.end() ? nullptr : &it->slots;
}

}  // namespace Vantor::Game::NavGraph
