/*
 * Adds up frame time while switched on and the level is started and not paused, and grants one of
 * each listed resource when the sum passes the interval.
 */
#include "Game/Level/Bonuses/FreeResources.h"

#include "Vantor/Game/Level/Level.h"
#include "Vantor/Game/Resources/Resource.h"
#include "engine/Time.h"
#include "engine/content/Registration.h"

namespace Level::Bonuses {

void FreeResources::Describe(engine::TypeDescription<FreeResources>& d) {
  d.Optional("interval", &FreeResources::interval);
  d.Optional("resources", &FreeResources::resources);
}

void FreeResources::OnFrame() {
  auto* level = ::Vantor::Game::Level::Level::ExistingInstance();
  if (!isActive || !level || !level->Started() || level->Paused()) return;
  timer += engine::Time::DeltaTime();
  // The sum must exceed the interval: at 30, a timer of exactly 30.0 still waits. A pause keeps
  // the time gathered so far.
  if (timer <= interval) return;
  for (const auto* resource : resources) level->ModifyResourceCount(resource, 1.0f);
  timer = 0.0f;
}

}  // namespace Level::Bonuses

ENGINE_REGISTER_COMPONENT(Level::Bonuses::FreeResources, "FreeResources")
