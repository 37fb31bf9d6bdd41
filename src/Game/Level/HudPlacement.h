#pragma once

#include <string>

#include "engine/Vector3.h"

namespace engine {
class SceneObject;
class Template;
class Transform;
class World;
}  // namespace engine

namespace Vantor::Game::LevelObject {
class LevelObject;
}
namespace Vantor::Game::NavGraph {
class NavGraphPoint;
}

namespace Level {

// Where the HUD puts things: screen-space elements sit over world points as the main camera sees
// them (a root screen-space canvas has the screen in pixels as its world space).

// The screen point of a world point through the main camera; the point itself without a camera.
engine::Vector3 ScreenPointOf(engine::Vector3 world);
// Puts a screen-space element over a world point (z 0).
void PlaceOverWorldPoint(engine::Transform& element, engine::Vector3 world);
// The navigation point of the first scene object tagged "Main Base", if any.
Vantor::Game::NavGraph::NavGraphPoint* MainBasePoint(const engine::World& world);
// The object's work component has a free work point reachable from that point without crossing an
// obstacle (false without a work component).
bool HasReachableFreeWorkpoint(Vantor::Game::LevelObject::LevelObject& levelObject,
                               Vantor::Game::NavGraph::NavGraphPoint& from);
// Where an element made from the template goes over the object: the object's position plus the
// placement its UIElementsPositionsComponent gives for that template (the offset rotated with the
// object) and that placement's scale; without one, the object's position plus `fallbackOffset`
// and scale 1.
struct ElementPlacement {
  engine::Vector3 position;
  engine::Vector3 scale{1.0f, 1.0f, 1.0f};
  bool fromComponent = false;
};
ElementPlacement PlacementOver(const engine::SceneObject& object, const engine::Template* elementTemplate,
                               engine::Vector3 fallbackOffset);
// A resource count as the counters write it: the shortest text that reads back as the same float
// ("20", "2.5").
std::string CountText(float count);

}  // namespace Level
