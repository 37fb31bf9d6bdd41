#pragma once

#include <vector>

#include "engine/Color.h"
#include "engine/content/Asset.h"
#include "engine/content/TypeDescription.h"

namespace Vantor::Game::NavGraph {

// Authoring colours and sizes for drawing the navigation graph. None of it affects path finding.
// Content gives it as the asset record with the id "NavGraphSettings"; without one the defaults hold.
class NavGraphSettings : public engine::Asset {
 public:
  // The record "NavGraphSettings" of the current content, or the defaults.
  static const NavGraphSettings& Instance();

  float VertexEditorSize() const { return _vertexEditorSize; }
  engine::Color NormalEditorColor() const { return _normalEditorColor; }
  engine::Color NormalGizmoColor() const { return _normalGizmoColor; }
  engine::Color SelectedColor() const { return _selectedColor; }
  engine::Color PointEditorColor() const { return _pointEditorColor; }
  engine::Color PointGizmoColor() const { return _pointGizmoColor; }
  engine::Color ObstacleEditorPointColor() const { return _obstacleEditorPointColor; }
  engine::Color ObstacleGizmoPointColor() const { return _obstacleGizmoPointColor; }
  engine::Color AgentColor() const { return _agentColor; }
  // Successive angle steps in degrees, for a view of movement directions.
  const std::vector<float>& PossibleDirections() const { return _possibleDirections; }

  static void Describe(engine::TypeDescription<NavGraphSettings>& d);

 private:
  float _vertexEditorSize = 0.1f;
  engine::Color _normalEditorColor{0.2f, 0.8f, 0.2f, 1.0f};
  engine::Color _normalGizmoColor{0.2f, 0.8f, 0.2f, 0.6f};
  engine::Color _selectedColor{1.0f, 0.9f, 0.1f, 1.0f};
  engine::Color _pointEditorColor{0.2f, 0.5f, 1.0f, 1.0f};
  engine::Color _pointGizmoColor{0.2f, 0.5f, 1.0f, 0.6f};
  engine::Color _obstacleEditorPointColor{1.0f, 0.2f, 0.2f, 1.0f};
  engine::Color _obstacleGizmoPointColor{1.0f, 0.2f, 0.2f, 0.6f};
  engine::Color _agentColor{1.0f, 1.0f, 1.0f, 1.0f};
  std::vector<float> _possibleDirections;
};

}  // namespace Vantor::Game::NavGraph
