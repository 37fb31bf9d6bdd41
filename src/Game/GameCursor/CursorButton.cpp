/*
 * Turns pointer enter and exit on a UI element into CursorButtonEvents on the shared event bus.
 * The inside flag records whether a MouseOver is still waiting for its MouseOut, so disabling the
 * element can send the missing one.
 */
#include "Game/GameCursor/CursorButton.h"

#include "Vantor/Common/Events/EventManager.h"
#include "engine/content/Registration.h"
#include "engine/content/TypeDescription.h"

namespace GameCursor {

void CursorButton::Describe(engine::TypeDescription<CursorButton>&) {}

void CursorButton::Dispatch(CursorButtonEventType eventSubtype) {
  ::Vantor::Common::Events::EventManager::Instance()->DispatchEvent(
      CursorButtonEvent(eventSubtype, this));
}

void CursorButton::OnPointerEnter(engine::PointerEventData&) {
  _pointerInside = true;
  Dispatch(CursorButtonEventType::MouseOver);
}

void CursorButton::OnPointerExit(engine::PointerEventData&) {
  _pointerInside = false;
  Dispatch(CursorButtonEventType::MouseOut);
}

void CursorButton::OnDisabled() {
  // Without this check, disabling an element the pointer is not on would send a stray MouseOut.
  if (!_pointerInside) return;
  _pointerInside = false;
  // During teardown the bus may already be gone, and then nothing is sent.
  if (::Vantor::Common::Events::EventManager::ExistingInstance()) Dispatch(CursorButtonEventType::MouseOut);
}

}  // namespace GameCursor

ENGINE_REGISTER_ENUM(GameCursor::CursorButtonEventType, "CursorButtonEventType",
                     {{"MouseOver", GameCursor::CursorButtonEventType::MouseOver},
                      {"MouseOut", GameCursor::CursorButtonEventType::MouseOut}})
ENGINE_REGISTER_COMPONENT(GameCursor::CursorButton, "CursorButton")
