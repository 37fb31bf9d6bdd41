/*
 * Has no behaviour beyond a check that reports an error when the WorkComponent is absent.
 * Mouse::Eat needs that component to find the workers' current task, and leaves goods without one
 * uneaten.
 */
#include "Game/Level/Creatures/MouseTarget.h"

#include "Vantor/Game/LevelObject/Components/Work/WorkComponent.h"
#include "engine/SceneObject.h"
#include "engine/content/ReadContext.h"
#include "engine/content/Registration.h"
#include "engine/content/TypeDescription.h"

namespace Level::Creatures {

void MouseTarget::Describe(engine::TypeDescription<MouseTarget>& d) {
  d.Check([](const MouseTarget& target, const engine::ReadContext& where) {
    if (!target.GetSceneObject().GetComponent<::Vantor::Game::LevelObject::Components::Work::WorkComponent>()) {
      where.Error("goods a mouse may eat need a WorkComponent on the same object");
    }
  });
}

}  // namespace Level::Creatures

ENGINE_REGISTER_COMPONENT(Level::Creatures::MouseTarget, "MouseTarget")
