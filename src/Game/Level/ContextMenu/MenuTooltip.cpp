/*
 * Passes the menu's messages on to the level's Tooltip and keeps a record of refusals. ShowMessage
 * and ShowNoResources record the key before they look for a tooltip, so a refusal counts even in a
 * scene that has none. ShowTask and Hide leave the record alone.
 */
#include "Game/Level/ContextMenu/MenuTooltip.h"

#include "Game/Level/Tooltip.h"
#include "Vantor/Common/Localization/LocalizationManager.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "Vantor/Game/TaskManagement/Task.h"
#include "engine/World.h"

namespace Level::ContextMenu {
namespace {
// Refusals remembered per world, so that a new run starts with none.
struct Memory {
  // Serial of the world the record belongs to; -1 stands for no current world.
  long long world = -1;
  std::string lastMessage;
  int count = 0;
};

// Each access goes through here, and the record is reset when the world's serial differs from the
// stored one. After two refusals in world 4 the count is 2; the first access in world 5 finds an
// empty key and 0.
Memory& Current() {
  static Memory memory;
  const engine::World* world = engine::World::Current();
  const long long serial = world ? world->Serial() : -1;
  if (memory.world != serial) memory = Memory{serial, {}, 0};
  return memory;
}
}  // namespace

void MenuTooltip::Remember(const std::string& key) {
  Memory& memory = Current();
  memory.lastMessage = key;
  ++memory.count;
}

// The reference points into the shared record, so its text changes with the next refusal or world
// change; copy it to keep it.
const std::string& MenuTooltip::LastMessage() { return Current().lastMessage; }

int MenuTooltip::MessageCount() { return Current().count; }

void MenuTooltip::ShowMessage(::Vantor::Game::LevelObject::LevelObject& levelObject, const std::string& key,
                              engine::Transform* target) {
  Remember(key);
  if (Tooltip* tooltip = Tooltip::ExistingInstance()) {
    tooltip->Show(levelObject, ::Vantor::Common::Localization::LocalizationManager::GetString(key), target, MessageSeconds);
  }
}

void MenuTooltip::ShowTask(::Vantor::Game::LevelObject::LevelObject& levelObject,
                           const ::Vantor::Game::TaskManagement::Task& task, engine::Transform* target) {
  if (Tooltip* tooltip = Tooltip::ExistingInstance()) tooltip->Show(levelObject, task, target);
}

void MenuTooltip::ShowNoResources(::Vantor::Game::LevelObject::LevelObject& levelObject,
                                  const ::Vantor::Game::TaskManagement::Task& task, engine::Transform* target) {
  Remember("no_resources");
  if (Tooltip* tooltip = Tooltip::ExistingInstance()) tooltip->Show(levelObject, task, true, target);
}

void MenuTooltip::Hide() {
  if (Tooltip* tooltip = Tooltip::ExistingInstance()) tooltip->Hide();
}

}  // namespace Level::ContextMenu
