#pragma once

#include "Game/GameCursor/CursorButtonEvent.h"
#include "engine/Behaviour.h"

namespace engine {
template <class T>
class TypeDescription;
}

namespace GameCursor {

// Put on any UI element that should show the pointing cursor while the pointer is over it.
class CursorButton : public engine::Behaviour {
 public:
  // No authored fields.
  static void Describe(engine::TypeDescription<CursorButton>& d);

  void OnPointerEnter(engine::PointerEventData& data) override;
  void OnPointerExit(engine::PointerEventData& data) override;
  // An element hidden under the pointer gives the normal cursor back.
  void OnDisabled() override;

  bool PointerInside() const { return _pointerInside; }

 private:
  void Dispatch(CursorButtonEventType eventSubtype);

  bool _pointerInside = false;
};

}  // namespace GameCursor
