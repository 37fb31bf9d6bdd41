/*
 * Checks which position and scale a gate gives for a UI element template in each of its states.
 * Placements are looked up by template, so the test fetches the same template objects from the
 * level's database that the gate's content refers to. The loading warning for a template listed
 * twice is checked first, then the lookups.
 */
#include "Vantor/Game/LevelObject/Components/UIElementsPositions/UIElementsPositionsComponent.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "support/tasks/TaskTestLevel.h"

namespace {

using Vantor::Game::LevelObject::Components::UIElementsPositions::UIElementsPositionsComponent;

const char* kUIElementsTemplates = R"([
  {"id": "hud/Mark", "object": {"name": "Mark"}},
  {"id": "hud/Number", "object": {"name": "Number"}}
])";

// In "Open" the mark goes 2 units up (listed twice: the first wins) and numbers 1 unit right;
// "Closed" places nothing.
const char* kUIElementsGate = R"(, {"name": "Gate", "components": [
    {"type": "LevelObject", "currentStateName": "Open", "states": [{"name": "Open"}, {"name": "Closed"}]},
    {"type": "UIElementsPositionsComponent", "componentStates": [{"levelObjectStatesList": ["Open"], "elementsPositions": [
      {"elementPrefab": "hud/Mark", "elementPosition": [0, 2, 0], "elementScale": [0.5, 0.5, 1]},
      {"elementPrefab": "hud/Number", "elementPosition": [1, 0, 0]},
      {"elementPrefab": "hud/Mark", "elementPosition": [0, 9, 0]}]}]}]})";

class UIElementsPositionsComponentTest : public ::testing::Test, protected taskstest::TaskTestLevel {
 protected:
  const engine::Template* Template(const std::string& id) const { return world->database.FindTemplate(id); }
};

TEST_F(UIElementsPositionsComponentTest, EachStateGivesItsPlacementsTheFirstOfATemplateListedTwiceWithAWarning) {
  // The count runs on across levels, so only its growth during Build shows that this content
  // caused a warning.
  const int warnings = engine::Log::WarningCount();
  Build(kUIElementsGate, "[]", kUIElementsTemplates);
  EXPECT_GT(engine::Log::WarningCount(), warnings);
  EXPECT_NE(engine::Log::LastWarning().find("listed twice"), std::string::npos);
  auto* positions = Component<UIElementsPositionsComponent>("Gate");
  // The mark must come out at height 2, not the 9 of its second entry, and the number, which has
  // no elementScale, at scale 1. The last row returns to "Open" to show that "Closed" did not lose
  // the placements.
  const struct {
    const char* state;
    const char* element;
    bool placed;
    float x, y, scale;
  } table[] = {{"Open", "hud/Mark", true, 0, 2, 0.5f}, {"Open", "hud/Number", true, 1, 0, 1.0f},
               {"Closed", "hud/Mark", false, 0, 0, 0}, {"Open", "hud/Mark", true, 0, 2, 0.5f}};
  for (const auto& row : table) {
    SCOPED_TRACE(std::string(row.state) + " " + row.element);
    Object("Gate")->SetCurrentStateName(row.state);
    const auto* placement = positions->GetUIElementPositionFor(Template(row.element));
    ASSERT_EQ(placement != nullptr, row.placed);
    // A row that expects no placement ends here, since there is nothing to read from.
    if (!placement) continue;
    EXPECT_EQ(placement->ElementPosition().x, row.x);
    EXPECT_EQ(placement->ElementPosition().y, row.y);
    EXPECT_EQ(placement->ElementScale().x, row.scale);
  }
  EXPECT_EQ(positions->GetUIElementPositionFor(nullptr), nullptr);
}

}  // namespace
