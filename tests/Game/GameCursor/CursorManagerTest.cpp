/*
 * Checks which cursor is shown as the pointer moves over level objects and context menu buttons,
 * once with the drawn cursor and once with the system cursor chosen. Start builds the world and
 * has to come first in a test, since the game and both sprites are null until then. The tests then
 * move the pointer or click, and read the global cursor state.
 */
#include "Game/GameCursor/CursorManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "Game/Level/ContextMenu/ContextMenuWorld.h"
#include "engine/render/Cursor.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"

namespace {

using contextmenutest::ContextMenuWorld;
using GameCursor::CursorManager;

class CursorManagerTest : public ::testing::Test {
 protected:
  void Start(bool systemCursor) {
    ContextMenuWorld::Options options;
    // The text opens with a comma because it continues a JSON list. Plain has a collider to point
    // at, but its single state names no tasks.
    options.moreObjects = R"(, {"name": "Cursor", "components": [{"type": "CursorManager",
        "normalCursor": "sprites/GameCursor/Normal", "activeCursor": "sprites/GameCursor/Active"}]},
      {"name": "Plain", "position": [0, 3], "components": [{"type": "BoxCollider2D", "size": [1, 1]},
        {"type": "LevelObject", "currentStateName": "Idle", "states": [{"name": "Idle"}]}]})";
    game = std::make_unique<ContextMenuWorld>(options);
    // Chosen before the world starts, so the cursor manager finds the setting in place.
    game->Player()->SetSystemCursor(systemCursor);
    ASSERT_TRUE(game->Start());
    normal = game->Asset<engine::Sprite>("sprites/GameCursor/Normal");
    active = game->Asset<engine::Sprite>("sprites/GameCursor/Active");
  }
  // The name must exist in the world, as the found object is used unchecked.
  void Over(const std::string& name) { game->MoveTo(ContextMenuWorld::ScreenOf(game->world.Find(name)->GetTransform().Position().XY())); }

  std::unique_ptr<ContextMenuWorld> game;
  const engine::Sprite* normal = nullptr;
  const engine::Sprite* active = nullptr;
};

TEST_F(CursorManagerTest, PointsAtObjectsWithTasksAndAtCursorButtons) {
  Start(false);
  EXPECT_EQ(engine::Cursor::Current(), normal);
  EXPECT_EQ(engine::Cursor::Hotspot(), (engine::Vector2{CursorManager::HotspotX, CursorManager::HotspotY}));
  Over("Grove");
  EXPECT_EQ(engine::Cursor::Current(), active);
  Over("Plain");  // leaving the grove; the plain object offers nothing
  EXPECT_EQ(engine::Cursor::Current(), normal);
  // The ring's buttons are cursor buttons.
  game->Click("Grove");
  const auto items = game->Menu().OpenItems();
  ASSERT_FALSE(items.empty());
  // Moves off the clicked grove first, so that the active cursor expected next can only come from
  // the button.
  game->MoveTo({10.0f, 10.0f});
  EXPECT_EQ(engine::Cursor::Current(), normal);
  game->MoveTo(items[0].screenRect.Center());
  EXPECT_EQ(engine::Cursor::Current(), active);
  game->MoveTo({10.0f, 10.0f});
  EXPECT_EQ(engine::Cursor::Current(), normal);
}

TEST_F(CursorManagerTest, TheSystemCursorStaysWhenThePlayerChoseIt) {
  Start(true);
  EXPECT_TRUE(engine::Cursor::IsSystem());
  Over("Grove");
  EXPECT_TRUE(engine::Cursor::IsSystem());
  game->Click("Grove");
  // With no open items, at(0) throws and so fails the test.
  game->MoveTo(game->Menu().OpenItems().at(0).screenRect.Center());
  EXPECT_TRUE(engine::Cursor::IsSystem());
  // The option switched off in the options window: the drawn cursor comes back.
  game->Player()->SetSystemCursor(false);
  CursorManager::Instance()->UpdateSystemCursor();
  EXPECT_EQ(engine::Cursor::Current(), normal);
}

}  // namespace
