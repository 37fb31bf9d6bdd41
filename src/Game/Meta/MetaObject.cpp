/*
 * Takes a clickable hidden item from finding its counter to paying out. OnFirstFrame matches the
 * level's number against metaResources and either removes the object or starts listening for level
 * mouse events; a press on the item leads to Find, which records it, pays and removes it. Three
 * fields carry the state between these steps: objectResource says the item can be counted, _found
 * stops a second payout, and _listening keeps adding and removing the listener in pairs.
 */
#include "Game/Meta/MetaObject.h"

#include "Game/Level/ActivePlayer.h"
#include "Game/Level/KestraLevel.h"
#include "Game/Level/KestraLevelConfig.h"
#include "Game/Meta/NameNumber.h"
#include "Game/Profile/KestraPlayerProfile.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/Level/Level.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "Vantor/Game/Resources/Resource.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/content/Registration.h"

namespace Meta {

engine::Callbacks<int> MetaObject::HiddenObjectFoundHandler;

void MetaObject::Describe(engine::TypeDescription<MetaObject>& d) {
  d.Optional("resourceName", &MetaObject::resourceName);
  d.Field("metaResources", &MetaObject::metaResources);
  d.Optional("levelObject", &MetaObject::levelObject);
  d.Optional("particles", &MetaObject::particles);
}

void MetaObject::OnFirstFrame() {
  levelNum = 0;
  if (auto* level = ::Level::KestraLevel::ExistingInstance()) {
    if (const ::Level::KestraLevelConfig* config = level->GameConfig()) {
      levelNum = NameNumber::Leading(config->LevelNum()).value_or(0);
    }
  }
  objectResource = nullptr;
  for (const auto* candidate : metaResources) {
    // In level 7, "HiddenObject2" leaves 2 and is passed over, while "HiddenObject7" leaves 7 and
    // is taken. A name without a number gives an empty optional, which does not equal any level
    // number, not even the fallback 0.
    if (candidate && NameNumber::AfterPrefix(candidate->Name(), resourceName) == levelNum) {
      objectResource = candidate;
      break;
    }
  }
  if (!objectResource) {
    // Nothing to count it in: an object that could be clicked but never recorded would only mislead.
    engine::Log::Message("MetaObject " + GetSceneObject().Name() + ": no resource of " + resourceName +
                         " for level " + std::to_string(levelNum) + ", left out");
    Remove();
    return;
  }
  auto* level = ::Vantor::Game::Level::Level::ExistingInstance();
  // An item already held goes before it listens, so it cannot be collected again.
  if (level && level->GetResourceCount(objectResource) >= 1.0f) {
    Remove();
    return;
  }
  Listen();
}

// Before OnFirstFrame has set objectResource this does nothing, so an item without a counter does
// not listen.
void MetaObject::OnEnabled() {
  // Hidden for a while and shown again, a resolved object that is still to be found listens again.
  if (objectResource && !_found) Listen();
}

void MetaObject::Listen() {
  if (_listening) return;
  ::Vantor::Common::Events::EventManager::Instance()->AddEventListener<::Vantor::Game::Level::LevelMouseEvent, &MetaObject::OnLevelMouseEvent>(this);
  _listening = true;
}

void MetaObject::OnDisabled() {
  if (!_listening) return;
  _listening = false;
  // The event bus may be gone before this object is, in which case there is nothing to unsubscribe
  // from.
  if (auto* bus = ::Vantor::Common::Events::EventManager::ExistingInstance()) {
    bus->RemoveEventListener<::Vantor::Game::Level::LevelMouseEvent, &MetaObject::OnLevelMouseEvent>(this);
  }
}

void MetaObject::OnLevelMouseEvent(const ::Vantor::Game::Level::LevelMouseEvent& event) {
  if (event.EventSubtype() != ::Vantor::Game::Level::LevelMouseEventType::MouseDown) return;
  ::Vantor::Game::Level::IOnLevelMouseHandler* mine = this;
  // With levelObject set, presses on that object count instead of presses on this one.
  if (auto* watched = levelObject.Get()) mine = watched;
  if (event.Target() == mine) Find();
}

void MetaObject::Find() {
  auto* level = ::Vantor::Game::Level::Level::ExistingInstance();
  if (_found || !objectResource || !level || !level->Started() || level->Complete()) return;
  // Set before the calls below, so that a handler leading back here cannot pay twice and OnEnabled
  // does not listen again.
  _found = true;
  // The count changes before the handler is raised, so that the family total passed on can include
  // this item.
  level->ModifyResourceCount(objectResource, 1.0f);
  if (particles) engine::Instantiate(*particles, nullptr, GetSceneObject().GetTransform().Position());
  if (::Profile::KestraPlayerProfile* player = ::Level::ActivePlayer()) {
    HiddenObjectFoundHandler.Raise(player->GetPersistentResourcesCount(resourceName));
    // The old amount is cut to a whole number before the reward is added: 25 becomes 35, and so
    // does 25.5. Without a player, nothing is raised or paid.
    const int money = static_cast<int>(player->GetPersistentResourceCount(MoneyKey));
    player->SavePersistentResourceCount(MoneyKey, static_cast<float>(money + FoundMoney));
  }
  Remove();
}

void MetaObject::Remove() {
  // Unsubscribing first means no further press can arrive, whenever the destruction takes effect;
  // a second OnDisabled then returns at its _listening test.
  OnDisabled();
  GetSceneObject().GetWorld().Destroy(&GetSceneObject());
}

}  // namespace Meta

ENGINE_REGISTER_COMPONENT(Meta::MetaObject, "MetaObject")
