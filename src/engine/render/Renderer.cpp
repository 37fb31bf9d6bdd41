/*
 * Shared base behaviour that puts a drawing component into its world's registry while it is
 * enabled and supplies the keys the draw pass sorts by. The creation number is taken once, in the
 * constructor, so disabling and enabling again does not change the place among equals.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/content/Registration.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/SortingLayers.h"

namespace engine {

Renderer::Renderer() : _creationOrder(NextCreationOrder()) {}

void Renderer::Describe(TypeDescription<Renderer>& d) {
  // Goes through the setter so that authored layer names are checked too.
  d.Property("sortingLayer", &Renderer::SortingLayer, &Renderer::SetSortingLayer);
  d.Optional("sortingOrder", &Renderer::_sortingOrder);
}

void Renderer::SetSortingLayer(const std::string& name) {
  if (SortingLayers::Exists(name)) {
    _sortingLayer = name;
    return;
  }
  Log::Warning("no sorting layer \"" + name + "\" in the project; drawn on \"Default\"");
  _sortingLayer = "Default";
}

void Renderer::SetFloat(const std::string& name, float value) {
  // A linear search over a small list that keeps one entry per name: setting a name again
  // overwrites its value.
  for (auto& [key, stored] : _floats) {
    if (key == name) {
      stored = value;
      return;
    }
  }
  _floats.emplace_back(name, value);
}

// An unset name and a stored 0 read the same here; HasFloat tells them apart.
float Renderer::GetFloat(const std::string& name) const {
  for (const auto& [key, stored] : _floats) {
    if (key == name) return stored;
  }
  return 0.0f;
}

bool Renderer::HasFloat(const std::string& name) const {
  return std::any_of(_floats.begin(), _floats.end(), [&](const auto& entry) { return entry.first == name; });
}

void Renderer::OnEnabled() { RenderRegistry::Of(GetSceneObject().GetWorld()).Add(static_cast<Renderable&>(*this)); }

void Renderer::OnDisabled() {
  RenderRegistry::Of(GetSceneObject().GetWorld()).Remove(static_cast<Renderable&>(*this));
}

}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::Renderer, "Renderer")
