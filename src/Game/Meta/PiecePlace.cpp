/*
 * Registers a marker component that has no authored fields to describe.
 */
#include "Game/Meta/PiecePlace.h"

#include "engine/content/Registration.h"

namespace Meta {

void PiecePlace::Describe(engine::TypeDescription<PiecePlace>&) {}

}  // namespace Meta

ENGINE_REGISTER_COMPONENT(Meta::PiecePlace, "PiecePlace")
