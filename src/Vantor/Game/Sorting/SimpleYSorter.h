#pragma once

#include <string>
#include <utility>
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

// Sorts one moving unit by itself every frame: each renderer of the object and its children (in
// the hierarchy's order, inactive ones too) gets the order -100 × the world height of the sorting
// point, rounded half to even, plus its index (minus it when inverted). A world unit of height
// spans 100 orders, so a unit's sprites stay together while it slides between other objects.
//
//   {"type": "SimpleYSorter", "sortingLayer": "LevelObjects", "sortingPoint": [0, -0.4, 0],
//    "invertOrder": false, "ignoreRenderers": ["#shadow/SpriteRenderer"]}
//
// Ignored renderers keep their layer and order; they still count for the others' indices.
class SimpleYSorter : public engine::Behaviour {
 public:
  static constexpr float OrdersPerUnit = 100.0f;

  static void Describe(engine::TypeDescription<SimpleYSorter>& d);

  // After the units have moved.
  int UpdateOrder() const override { return 1000; }

  void OnCreated() override;
  void OnFrame() override;

  // The order the sorting point gives the first renderer now.
  int BaseOrder() const;
  const std::vector<engine::Ref<engine::Renderer>>& Renderers() const { return _renderers; }
  bool InvertOrder() const { return _invertOrder; }

  // For sorters made in code, before their creation hook runs.
  void SetSortingLayer(std::string layer) { _sortingLayer = std::move(layer); }
  void SetSortingPoint(engine::Vector3 point) { _sortingPoint = point; }
  void SetInvertOrder(bool invert) { _invertOrder = invert; }
  void SetIgnoreRenderers(std::vector<engine::Ref<engine::Renderer>> renderers) { _ignoreRenderers = std::move(renderers); }

 private:
  bool Ignored(const engine::Renderer* renderer) const;

  std::string _sortingLayer;
  engine::Vector3 _sortingPoint{};
  bool _invertOrder = false;
  std::vector<engine::Ref<engine::Renderer>> _ignoreRenderers;
  std::vector<engine::Ref<engine::Renderer>> _renderers;
};

}  // namespace Vantor::Game::Sorting
