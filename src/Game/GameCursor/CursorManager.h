#pragma once

#include "Game/GameCursor/CursorButtonEvent.h"
#include "Vantor/Game/Level/LevelMouseEvent.h"
#include "Vantor/Utils/Singleton/ApplicationSingleton.h"

namespace engine {
class Sprite;
template <class T>
class TypeDescription;
}  // namespace engine

namespace GameCursor {

// The game's pointer picture, kept across scenes: the drawn normal cursor, and the pointing one
// over cursor buttons and over level objects that offer tasks. A player who chose the system
// cursor in the options keeps it, and nothing here changes it then.
class CursorManager : public ::Vantor::Utils::Singleton::ApplicationSingleton<CursorManager> {
 public:
  // Where the drawn cursors point, in the sprite's pixels from its top-left corner.
  static constexpr float HotspotX = 2.0f;
  static constexpr float HotspotY = 2.0f;

  // Authored fields: normalCursor, activeCursor.
  static void Describe(engine::TypeDescription<CursorManager>& d);

  void Init() override;
  void OnDestroyed() override;

  // Applies the cursor again after the player changed the system-cursor option.
  void UpdateSystemCursor();
  // Shows that cursor, unless the player chose the system cursor.
  void ShowCursor(const engine::Sprite* cursor);

  const engine::Sprite* NormalCursor() const { return _normalCursor; }
  const engine::Sprite* ActiveCursor() const { return _activeCursor; }

 private:
  static bool SystemCursorChosen();
  void OnLevelMouseEvent(const ::Vantor::Game::Level::LevelMouseEvent& event);
  void OnCursorButtonEvent(const CursorButtonEvent& event);

  const engine::Sprite* _normalCursor = nullptr;
  const engine::Sprite* _activeCursor = nullptr;
  bool _listening = false;
};

}  // namespace GameCursor
