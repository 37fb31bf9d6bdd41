/*
 * Picks the pointer picture from events on the shared event bus. Init applies the starting cursor
 * and subscribes; after that, button and level mouse events end in ShowCursor, which asks the
 * active profile at each call and leaves the pointer alone if the system cursor was chosen. Only
 * UpdateSystemCursor switches to the system cursor, so it has to run after that option changes.
 */
#include "Game/GameCursor/CursorManager.h"

#include "Game/Level/ActivePlayer.h"
#include "Game/Profile/KestraPlayerProfile.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "engine/content/Registration.h"
#include "engine/content/TypeDescription.h"
#include "engine/render/Cursor.h"
#include "engine/render/Sprite.h"

namespace GameCursor {

using ::Vantor::Common::Events::EventManager;
using ::Vantor::Game::Level::LevelMouseEvent;
using ::Vantor::Game::Level::LevelMouseEventType;

void CursorManager::Describe(engine::TypeDescription<CursorManager>& d) {
  d.Optional("normalCursor", &CursorManager::_normalCursor);
  d.Optional("activeCursor", &CursorManager::_activeCursor);
}

void CursorManager::Init() {
  UpdateSystemCursor();
  // A repeated Init applies the cursor again but must not add the listeners twice.
  if (_listening) return;
  EventManager::Instance()->AddEventListener<LevelMouseEvent, &CursorManager::OnLevelMouseEvent>(this);
  EventManager::Instance()->AddEventListener<CursorButtonEvent, &CursorManager::OnCursorButtonEvent>(this);
  _listening = true;
}

void CursorManager::OnDestroyed() {
  ApplicationSingleton::OnDestroyed();
  if (!_listening) return;
  _listening = false;
  // The bus may be gone before this object at shutdown; then there is nothing to unsubscribe from.
  if (auto* bus = EventManager::ExistingInstance()) {
    bus->RemoveEventListener<LevelMouseEvent, &CursorManager::OnLevelMouseEvent>(this);
    bus->RemoveEventListener<CursorButtonEvent, &CursorManager::OnCursorButtonEvent>(this);
  }
}

bool CursorManager::SystemCursorChosen() {
  const auto* player = ::Level::ActivePlayer();
  // Without an active player the drawn cursor is used.
  return player && player->SystemCursor();
}

void CursorManager::UpdateSystemCursor() {
  if (SystemCursorChosen()) {
    engine::Cursor::SetSystem();
    return;
  }
  engine::Cursor::Set(_normalCursor, {HotspotX, HotspotY});
}

void CursorManager::ShowCursor(const engine::Sprite* cursor) {
  if (SystemCursorChosen()) return;
  engine::Cursor::Set(cursor, {HotspotX, HotspotY});
}

void CursorManager::OnCursorButtonEvent(const CursorButtonEvent& event) {
  ShowCursor(event.EventSubtype() == CursorButtonEventType::MouseOver ? _activeCursor : _normalCursor);
}

void CursorManager::OnLevelMouseEvent(const LevelMouseEvent& event) {
  const auto* levelObject = dynamic_cast<const ::Vantor::Game::LevelObject::LevelObject*>(event.Target());
  if (!levelObject) return;
  // Leaving is handled before the tasks are looked at, so the normal cursor returns even if the
  // object has lost its tasks meanwhile.
  if (event.EventSubtype() == LevelMouseEventType::MouseOut) {
    ShowCursor(_normalCursor);
    return;
  }
  const auto* state = levelObject->CurrentState();
  // An object without a state or tasks leaves the pointer as it is.
  if (state && !state->Tasks().empty()) ShowCursor(_activeCursor);
}

}  // namespace GameCursor

ENGINE_REGISTER_COMPONENT(GameCursor::CursorManager, "CursorManager")
