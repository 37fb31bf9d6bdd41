#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Vantor/Common/Triggers/BaseTrigger.h"
#include "Vantor/Game/Level/LevelCondition.h"
#include "Vantor/Utils/Tags/TagCollection.h"

namespace engine {
class Sprite;
}
namespace Vantor::Game::TaskManagement {
class Task;
}

namespace Level::Tutorial {

// The text panel a tutorial step uses.
enum class Position : std::int32_t {
  Left = 0,
  Right = 1,
};

// One step of a level's teaching: its condition decides when it opens; it shows a text, points at
// objects or HUD parts chosen by its tags, may allow only some tasks while it is open, and may close
// by a trigger of its own.
class Tutorial : public ::Vantor::Game::Level::LevelCondition {
 public:
  using Task = ::Vantor::Game::TaskManagement::Task;

  // Authored fields: those of LevelCondition, text, position, image, tagCollection, restrictedTasks,
  // closeTrigger.
  static void Describe(engine::TypeDescription<Tutorial>& d);

  const std::string& Text() const { return _text; }
  Position GetPosition() const { return _position; }
  const engine::Sprite* Image() const { return _image; }
  const ::Vantor::Utils::Tags::TagCollection& GetTagCollection() const { return _tagCollection; }
  const std::vector<Task*>& RestrictedTasks() const { return _restrictedTasks; }
  const ::Vantor::Common::Triggers::BaseTrigger* CloseTrigger() const { return _closeTrigger; }

 private:
  std::string _text;
  Position _position = Position::Left;
  const engine::Sprite* _image = nullptr;
  ::Vantor::Utils::Tags::TagCollection _tagCollection;
  std::vector<Task*> _restrictedTasks;
  const ::Vantor::Common::Triggers::BaseTrigger* _closeTrigger = nullptr;
};

}  // namespace Level::Tutorial
