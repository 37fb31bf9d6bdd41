#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

namespace engine {
class Renderer;
template <class T>
class TypeDescription;
}  // namespace engine

namespace Vantor::Game::Sorting {

// A piece of the level the sorter numbers as a whole: the renderers of its object and children on
// the "LevelObjects" layer that belong to no nearer part. Registered with the scene's Sorter while
// enabled.
//
//   {"type": "SortablePart", "corners": [[-1, 0, 0], [0, 0.5, 0], [0, -0.5, 0], [1, 0, 0]]}
//
// The corners (left, up, down, right, in the object's frame) outline the part's footprint for the
// level's authors; the running game sorts by the object's position alone.
class SortablePart : public engine::Behaviour {
 public:
  static constexpr const char* SortedLayer = "LevelObjects";

  static void Describe(engine::TypeDescription<SortablePart>& d);

  const std::vector<engine::Vector3>& Corners() const { return _corners; }
  // Takes effect only while the world is not playing (when authoring); a running level keeps its
  // outline.
  void SetCorners(std::vector<engine::Vector3> corners);
  // The renderers this part numbers, collected when it was created, in the hierarchy's order.
  const std::vector<engine::Ref<engine::Renderer>>& AffectedRenderers() const { return _affectedRenderers; }

  // 0 for this same part; 1 when this part stands lower on screen than the other; -1 otherwise
  // (equal heights too).
  int CompareTo(const SortablePart& other) const;

  // The authored corners in world space; the origin when a corner is missing.
  engine::Vector3 LeftCorner() const { return WorldCorner(0); }
  engine::Vector3 UpCorner() const { return WorldCorner(1); }
  engine::Vector3 DownCorner() const { return WorldCorner(2); }
  engine::Vector3 RightCorner() const { return WorldCorner(3); }

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  engine::Vector3 WorldCorner(size_t index) const;

  std::vector<engine::Vector3> _corners;
  std::vector<engine::Ref<engine::Renderer>> _affectedRenderers;
};

}  // namespace Vantor::Game::Sorting
