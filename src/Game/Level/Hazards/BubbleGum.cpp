#include "Game/Level/Hazards/BubbleGum.h"

#include "Game/Level/Hazards/SlowableUnit.h"
#include "engine/SceneObject.h"
#include "engine/content/Registration.h"
#include "engine/content/TypeDescription.h"
#include "engine/physics/Collider2D.h"

namespace Level::Hazards {

void BubbleGum::Describe(engine::TypeDescription<BubbleGum>&) {}

// The unit's behaviour may be switched off (a player immune to gum): it is still told, and decides.
void BubbleGum::OnTriggerEnter(engine::Collider2D& other) {
  if (auto* unit = SlowableUnit::Of(other)) unit->Enter();
}

void BubbleGum::OnTriggerExit(engine::Collider2D& other) {
  if (auto* unit = SlowableUnit::Of(other)) unit->Exit();
}

}  // namespace Level::Hazards

ENGINE_REGISTER_COMPONENT(Level::Hazards::BubbleGum, "BubbleGum")
