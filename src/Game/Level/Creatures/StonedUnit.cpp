/*
 * Signals the removal of a stone only while a level exists and has started, so stones destroyed
 * before the start, or once the level is gone, raise nothing.
 */
#include "Game/Level/Creatures/StonedUnit.h"

#include "Vantor/Game/Level/Level.h"
#include "engine/content/Registration.h"
#include "engine/content/TypeDescription.h"

namespace Level::Creatures {

engine::Callbacks<> StonedUnit::UnstonedHandler;

void StonedUnit::Describe(engine::TypeDescription<StonedUnit>&) {}

void StonedUnit::OnDestroyed() {
  const auto* level = ::Vantor::Game::Level::Level::ExistingInstance();
  if (level && level->Started()) UnstonedHandler.Raise();
}

}  // namespace Level::Creatures

ENGINE_REGISTER_COMPONENT(Level::Creatures::StonedUnit, "StonedUnit")
