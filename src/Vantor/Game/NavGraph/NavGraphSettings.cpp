/*
 * Supplies the sizes and colours for drawing the navigation graph, from the current content if it
 * has the record and from built-in defaults otherwise. Every field is optional, so a record may
 * set only some of them.
 */
#include "Vantor/Game/NavGraph/NavGraphSettings.h"

#include "engine/content/ContentDatabase.h"
#include "engine/content/Registration.h"

ENGINE_REGISTER_ASSET(Vantor::Game::NavGraph::NavGraphSettings, "NavGraphSettings")

namespace Vantor::Game::NavGraph {

const NavGraphSettings& NavGraphSettings::Instance() {
  // Looked up on each call instead of being cached, so a change of current content shows at the
  // next call.
  if (const engine::ContentDatabase* content = engine::ContentDatabase::Current()) {
    if (const auto* settings = content->Find<NavGraphSettings>("NavGraphSettings")) return *settings;
  }
  // Built on the first fallback and kept until the program ends, so the returned reference stays
  // valid.
  static const NavGraphSettings defaults;
  return defaults;
}

void NavGraphSettings::Describe(engine::TypeDescription<NavGraphSettings>& d) {
  d.Optional("vertexEditorSize", &NavGraphSettings::_vertexEditorSize);
  d.Optional("normalEditorColor", &NavGraphSettings::_normalEditorColor);
  d.Optional("normalGizmoColor", &NavGraphSettings::_normalGizmoColor);
  d.Optional("selectedColor", &NavGraphSettings::_selectedColor);
  d.Optional("pointEditorColor", &NavGraphSettings::_pointEditorColor);
  d.Optional("pointGizmoColor", &NavGraphSettings::_pointGizmoColor);
  d.Optional("obstacleEditorPointColor", &NavGraphSettings::_obstacleEditorPointColor);
  d.Optional("obstacleGizmoPointColor", &NavGraphSettings::_obstacleGizmoPointColor);
  d.Optional("agentColor", &NavGraphSettings::_agentColor);
  d.Optional("possibleDirections", &NavGraphSettings::_possibleDirections);
}

}  // namespace Vantor::Game::NavGraph
