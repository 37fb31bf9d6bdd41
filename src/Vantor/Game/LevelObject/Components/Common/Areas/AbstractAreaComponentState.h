#pragma once

#include <vector>

#include "Vantor/Game/LevelObject/Components/BaseComponentState.h"
#include "Vantor/Game/LevelObject/Components/Common/Areas/AbstractAreaComponentStateType.h"
#include "Vantor/Game/LevelObject/Components/Common/Areas/Area.h"
#include "Vantor/Utils/Tags/TagCollection.h"

namespace Vantor::Game::LevelObject::Components::Common::Areas {

// The shared settings of every area kind's state: which objects take part (by tag) and the circles.
class AbstractAreaComponentState : public BaseComponentState<AbstractAreaComponentStateType> {
 public:
  AbstractAreaComponentState() = default;

  // Authored fields: those of BaseComponentState, affectedObjectsTags, areas.
  static void Describe(engine::TypeDescription<AbstractAreaComponentState>& d);

  const Utils::Tags::TagCollection& AffectedObjectsTags() const { return _affectedObjectsTags; }
  const std::vector<Area>& Areas() const { return _areas; }
  void SetAreas(std::vector<Area> areas) { _areas = std::move(areas); }

 private:
  Utils::Tags::TagCollection _affectedObjectsTags;
  std::vector<Area> _areas;
};

}  // namespace Vantor::Game::LevelObject::Components::Common::Areas
