/*
 * Translates the state name of its level object into a gem flag on the LaserController. It tells
 * the controller once on the first frame and again on each StateChanged event of its own object,
 * while the component is enabled.
 */
#include "Game/Level/Puzzles/LaserSwitcher.h"

#include "Game/Level/Puzzles/LaserController.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/content/Registration.h"
#include "engine/content/TypeDescription.h"

namespace Level::Puzzles {

using ::Vantor::Common::Events::EventManager;
using ::Vantor::Game::LevelObject::LevelObject;
using ::Vantor::Game::LevelObject::LevelObjectEvent;
using ::Vantor::Game::LevelObject::LevelObjectEventType;

void LaserSwitcher::Describe(engine::TypeDescription<LaserSwitcher>& d) {
  d.Field("gem", &LaserSwitcher::gem);
  d.Field("state1", &LaserSwitcher::state1);
  d.Field("state2", &LaserSwitcher::state2);
  d.Optional("controller", &LaserSwitcher::controller);
}

void LaserSwitcher::OnEnabled() {
  // Fetched before listening starts, because the handler compares event targets with it.
  _levelObject = engine::Ref<LevelObject>(GetSceneObject().GetComponent<LevelObject>());
  // Keeps a repeated enable from registering the listener twice.
  if (_listening) return;
  EventManager::Instance()->AddEventListener<LevelObjectEvent, &LaserSwitcher::OnLevelObjectEvent>(this);
  _listening = true;
}

void LaserSwitcher::OnDisabled() {
  if (!_listening) return;
  _listening = false;
  if (auto* bus = EventManager::ExistingInstance()) bus->RemoveEventListener<LevelObjectEvent, &LaserSwitcher::OnLevelObjectEvent>(this);
}

void LaserSwitcher::OnFirstFrame() {
  if (!controller) engine::Log::Warning(GetSceneObject().Name() + ": a gem holder without the laser it tells");
  // The starting state raises no event here, so it has to be passed on by hand.
  Tell();
}

void LaserSwitcher::OnLevelObjectEvent(const LevelObjectEvent& event) {
  // The bus carries the changes of other level objects too; those are dropped here.
  if (event.EventSubtype() != LevelObjectEventType::StateChanged || !_levelObject || event.Target() != _levelObject.Get()) return;
  Tell();
}

void LaserSwitcher::Tell() {
  if (!_levelObject || !controller) return;
  const std::string& state = _levelObject->CurrentStateName();
  // state2 sends true and state1 sends false. With any other name the controller keeps the last
  // value it was told.
  if (state == state1 || state == state2) controller->SetGemState(gem, state == state2);
}

}  // namespace Level::Puzzles

ENGINE_REGISTER_COMPONENT(Level::Puzzles::LaserSwitcher, "LaserSwitcher")
