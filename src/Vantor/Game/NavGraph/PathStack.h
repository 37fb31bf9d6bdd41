#pragma once

#include <cstddef>
#include <vector>

#include "engine/Vector2.h"

namespace Vantor::Game::NavGraph {

// A route as NavGraph::GetPath fills it: popping yields the route's points from the start outward,
// the destination spot last. Storage is kept when it is cleared, so a stack reused for every walk
// stops allocating once it has held its longest route.
class PathStack {
 public:
  void Push(engine::Vector2 point) { _points.push_back(point); }
  engine::Vector2 Pop() {
    const engine::Vector2 top = _points.back();
    _points.pop_back();
    return top;
  }
  engine::Vector2 Peek() const { return _points.back(); }
  bool Empty() const { return _points.empty(); }
  std::size_t Count() const { return _points.size(); }
  void Clear() { _points.clear(); }
  void Reserve(std::size_t count) { _points.reserve(count); }

  // Bottom (the destination) first, top (the next point to walk to) last.
  const std::vector<engine::Vector2>& Points() const { return _points; }
  bool operator==(const PathStack& other) const { return _points == other._points; }

 private:
  std::vector<engine::Vector2> _points;
};

}  // namespace Vantor::Game::NavGraph
