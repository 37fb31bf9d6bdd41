#pragma once

#include <cstdint>
#include <string>

#include "Vantor/Game/LevelObject/Components/BaseComponentState.h"
#include "Vantor/Utils/Tags/TagCollection.h"

namespace Vantor::Game::LevelObject::Components::Tooltip {

enum class TooltipComponentStateType : std::int32_t {
  Basic = 0,
};

// The hover text of a level object in these states: a localization key.
class TooltipComponentState : public BaseComponentState<TooltipComponentStateType> {
 public:
  TooltipComponentState() = default;
  TooltipComponentState(LevelObjectStatesList states, std::string tooltipText)
      : BaseComponentState(std::move(states), TooltipComponentStateType::Basic), _tooltipText(std::move(tooltipText)) {}

  // Authored fields: those of BaseComponentState, tags, tooltipText.
  static void Describe(engine::TypeDescription<TooltipComponentState>& d);

  const Utils::Tags::TagCollection& Tags() const { return _tags; }
  const std::string& TooltipText() const { return _tooltipText; }

 private:
  Utils::Tags::TagCollection _tags;
  std::string _tooltipText;
};

}  // namespace Vantor::Game::LevelObject::Components::Tooltip
