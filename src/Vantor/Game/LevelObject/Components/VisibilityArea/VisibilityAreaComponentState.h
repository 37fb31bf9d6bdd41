#pragma once

#include <cstdint>

#include "Vantor/Game/LevelObject/Components/Common/Areas/AbstractAreaComponentState.h"

namespace Vantor::Game::LevelObject::Components::VisibilityArea {

enum class VisibilityAreaEffect : std::int32_t {
  Show = 0,
  Hide = 1,
};

// A visibility area's state: its circles and whether it shows or hides what it covers.
class VisibilityAreaComponentState : public Common::Areas::AbstractAreaComponentState {
 public:
  // Authored fields: those of AbstractAreaComponentState, visibilityAreaEffect.
  static void Describe(engine::TypeDescription<VisibilityAreaComponentState>& d);

  VisibilityArea::VisibilityAreaEffect VisibilityAreaEffect() const { return _visibilityAreaEffect; }

 private:
  VisibilityArea::VisibilityAreaEffect _visibilityAreaEffect = VisibilityArea::VisibilityAreaEffect::Show;
};

}  // namespace Vantor::Game::LevelObject::Components::VisibilityArea
