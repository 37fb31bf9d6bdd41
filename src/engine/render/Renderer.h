#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/content/TypeDescription.h"
#include "engine/render/Renderable.h"

namespace engine {

// What every drawing behaviour of the world has: a sorting layer (a name from the project's
// "sortingLayers"; any other name draws on "Default") and an order in it (higher on top), and the
// named float properties of its material. Drawn while enabled on an active object.
//
// Authored keys: "sortingLayer", "sortingOrder".
class Renderer : public Behaviour, public Renderable {
 public:
  Renderer();

  const std::string& SortingLayer() const override { return _sortingLayer; }
  // A name that is not a sorting layer of the project is logged and replaced by "Default".
  void SetSortingLayer(const std::string& name);
  int SortingOrder() const override { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }
  long long CreationOrder() const override { return _creationOrder; }
  bool Visible() const override { return IsActiveAndEnabled(); }

  // Material properties; an unset one reads 0.
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;
  bool HasFloat(const std::string& name) const;

  void OnEnabled() final;
  void OnDisabled() final;

  static void Describe(TypeDescription<Renderer>& d);

 private:
  std::string _sortingLayer = "Default";
  int _sortingOrder = 0;
  long long _creationOrder;
  std::vector<std::pair<std::string, float>> _floats;
};

}  // namespace engine
