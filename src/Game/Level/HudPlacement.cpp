/*
 * Helpers that tie HUD elements to things in the level: they project world points to the screen,
 * work out where an element belongs over an object, and answer small questions about navigation,
 * work points and count texts. PlacementOver answers in world coordinates, so its position still
 * has to pass through ScreenPointOf or PlaceOverWorldPoint. The functions keep no state of their
 * own.
 */
#include "Game/Level/HudPlacement.h"

#include <charconv>
#include <cmath>

#include "Vantor/Game/LevelObject/Components/UIElementsPositions/UIElementsPositionsComponent.h"
#include "Vantor/Game/LevelObject/Components/Work/WorkComponent.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "Vantor/Game/NavGraph/NavGraphPoint.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/render/Camera.h"

namespace Level {

using Vantor::Game::LevelObject::Components::Work::WorkComponent;
using Vantor::Game::NavGraph::NavGraphPoint;

engine::Vector3 ScreenPointOf(engine::Vector3 world) {
  const engine::Camera* camera = engine::Camera::Main();
  return camera ? camera->WorldToScreenPoint(world) : world;
}

void PlaceOverWorldPoint(engine::Transform& element, engine::Vector3 world) {
  const engine::Vector3 screen = ScreenPointOf(world);
  // The projected depth is dropped; only x and y place the element.
  element.SetPosition({screen.x, screen.y, 0.0f});
}

ElementPlacement PlacementOver(const engine::SceneObject& object, const engine::Template* elementTemplate,
                               engine::Vector3 fallbackOffset) {
  using Vantor::Game::LevelObject::Components::UIElementsPositions::UIElementsPositionsComponent;
  const engine::Transform& transform = object.GetTransform();
  const engine::Vector3 origin = transform.Position();
  const auto* positions = elementTemplate ? object.GetComponent<UIElementsPositionsComponent>() : nullptr;
  const auto* placement = positions ? positions->GetUIElementPositionFor(elementTemplate) : nullptr;
  // The fallback offset is added as it is, without the object's rotation.
  if (!placement) return {origin + fallbackOffset, {1.0f, 1.0f, 1.0f}, false};
  const double radians = static_cast<double>(transform.Rotation()) * 3.14159265358979323846 / 180.0;
  const auto cosine = static_cast<float>(std::cos(radians));
  const auto sine = static_cast<float>(std::sin(radians));
  const engine::Vector3 offset = placement->ElementPosition();
  // Turns the offset by the object's angle in the x-y plane and leaves z unturned. At 90 degrees
  // the cosine is 0 and the sine 1, so an offset of (1, 0) becomes (0, 1).
  return {{origin.x + offset.x * cosine - offset.y * sine, origin.y + offset.x * sine + offset.y * cosine, origin.z + offset.z},
          placement->ElementScale(),
          true};
}

NavGraphPoint* MainBasePoint(const engine::World& world) {
  for (engine::SceneObject* object : world.FindObjectsWithTag("Main Base")) {
    // A tagged object without a navigation point is passed over, and the search goes on to the
    // next.
    if (auto* point = object->GetComponent<NavGraphPoint>()) return point;
  }
  return nullptr;
}

bool HasReachableFreeWorkpoint(Vantor::Game::LevelObject::LevelObject& levelObject, NavGraphPoint& from) {
  auto* work = levelObject.GetSceneObject().GetComponent<WorkComponent>();
  if (!work) return false;
  return work->GetNearestFreeWaypointWithDistance(from.AffectedEdges()).workpoint != nullptr;
}

std::string CountText(float count) {
  char buffer[32];
  // Writes no terminating zero, so the string is built up to result.ptr. The shortest form of a
  // float fits well within 32 characters.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, count);
  return std::string(buffer, result.ptr);
}

}  // namespace Level
