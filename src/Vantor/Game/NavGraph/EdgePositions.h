#pragma once

#include <array>
#include <span>
#include <vector>

#include "Vantor/Game/NavGraph/IEdgePositionMap.h"

namespace Vantor::Game::NavGraph {

// Where a circle crosses the edges of the graph: one entry per crossed edge holding two parameters
// in ascending order, slot 0 being −1 when the circle crosses the edge once. Keys are enumerated in
// the order they were added (the graph adds them in edge order).
class EdgePositions final : public IEdgePositionMap {
 public:
  using Slots = std::array<float, 2>;

  explicit EdgePositions(const engine::Component* owner = nullptr) : _owner(owner) {}

  int KeyCount() const override { return static_cast<int>(_entries.size()); }
  int KeyAt(int index) const override { return _entries[static_cast<size_t>(index)].edge; }
  bool ContainsKey(int edgeIndex) const override { return Find(edgeIndex) != nullptr; }
  std::span<const float> Positions(int edgeIndex) const override;
  const engine::Component* MapOwner() const override { return _owner; }

  // The slots of an edge, added as (−1, −1) when the edge is not a key yet.
  Slots& Slot(int edgeIndex);
  const Slots* Find(int edgeIndex) const;
  void Clear() { _entries.clear(); }
  bool Empty() const { return _entries.empty(); }

  struct Entry {
    int edge;
    Slots slots;
  };
  const std::vector<Entry>& Entries() const { return _entries; }

 private:
  std::vector<Entry> _entries;
  const engine::Component* _owner;
};

}  // namespace Vantor::Game::NavGraph
