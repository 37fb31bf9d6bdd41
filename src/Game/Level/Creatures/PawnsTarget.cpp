/*
 * Registers a marker component that has no fields to read and no behaviour of its own.
 */
#include "Game/Level/Creatures/PawnsTarget.h"

#include "engine/content/Registration.h"
#include "engine/content/TypeDescription.h"

namespace Level::Creatures {

void PawnsTarget::Describe(engine::TypeDescription<PawnsTarget>&) {}

}  // namespace Level::Creatures

ENGINE_REGISTER_COMPONENT(Level::Creatures::PawnsTarget, "PawnsTarget")
