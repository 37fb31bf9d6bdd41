#pragma once

namespace Vantor::Game::LevelObject::Components::Work {
class WorkComponent;
}
namespace Vantor::Game::NavGraph {
class NavGraphPoint;
}

namespace Level::ContextMenu {

// The level's display of a blocked route, as the context menu uses it: after a "no_path" refusal
// it is asked to draw the route from the base to the object. The menu finds it among the scene's
// components; a level without one shows no route.
class IBlockedPathDisplay {
 public:
  virtual ~IBlockedPathDisplay() = default;
  // Draws nothing for an object without a work component (null) or without a base point.
  virtual void Show(::Vantor::Game::LevelObject::Components::Work::WorkComponent* workComponent,
                    ::Vantor::Game::NavGraph::NavGraphPoint* basePoint) = 0;
};

}  // namespace Level::ContextMenu
