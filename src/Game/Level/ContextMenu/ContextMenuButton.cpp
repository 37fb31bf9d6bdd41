/*
 * Keeps one authored record of button sprites and answers whether a given task belongs to it. All
 * four fields are described to the content system by name, so a renamed string no longer matches
 * existing records.
 */
#include "Game/Level/ContextMenu/ContextMenuButton.h"

#include <algorithm>

#include "Vantor/Game/TaskManagement/Task.h"
#include "engine/content/Registration.h"
#include "engine/content/TypeDescription.h"
#include "engine/render/Sprite.h"

namespace Level::ContextMenu {

void ContextMenuButton::Describe(engine::TypeDescription<ContextMenuButton>& d) {
  d.Field("tasks", &ContextMenuButton::tasks);
  d.Field("hover", &ContextMenuButton::hover);
  d.Field("normal", &ContextMenuButton::normal);
  d.Field("pressed", &ContextMenuButton::pressed);
}

// Tasks match by address, not by name. Null is turned away before the search, so it never counts
// as listed.
bool ContextMenuButton::Contains(const ::Vantor::Game::TaskManagement::Task* task) const {
  return task && std::find(tasks.begin(), tasks.end(), task) != tasks.end();
}

}  // namespace Level::ContextMenu

ENGINE_REGISTER_RECORD(Level::ContextMenu::ContextMenuButton, "ContextMenuButton")
