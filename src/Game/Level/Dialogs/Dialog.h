#pragma once

#include <cstdint>
#include <string>

#include "Vantor/Game/Level/LevelCondition.h"

namespace engine {
class Sprite;
}

namespace Level::Dialogs {

// Which side of the dialog panel speaks: Left and Right are fixed portraits, Default takes the side
// the previous dialog left for it (default dialogs alternate speakers).
enum class Position : std::int32_t {
  Default = 0,
  Left = 1,
  Right = 2,
};

// One speech panel of a level's story: shown when its condition fires (or right after the briefing
// when it has no trigger), with its text and an optional portrait.
class Dialog : public ::Vantor::Game::Level::LevelCondition {
 public:
  // Authored fields: those of LevelCondition, position, text, image.
  static void Describe(engine::TypeDescription<Dialog>& d);

  const std::string& Text() const { return _text; }
  const engine::Sprite* Image() const { return _image; }
  Position GetPosition() const { return _position; }

 private:
  Position _position = Position::Default;
  std::string _text;
  const engine::Sprite* _image = nullptr;
};

}  // namespace Level::Dialogs
