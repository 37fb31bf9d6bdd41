#pragma once

#include <vector>

#include "Vantor/Utils/Singleton/SceneSingleton.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
template <class T>
class TypeDescription;
}

namespace Vantor::Game::Sorting {

class SortablePart;

// The level's depth sorter, one per scene. Ten times a second of game time it numbers the
// renderers of every registered part by the part's height on screen: the highest part is drawn
// first (the lowest orders), the lowest on top. A part's renderers get consecutive orders in their
// collection order; disabled parts take no numbers. Paused levels (time scale 0) are not resorted.
class Sorter : public Utils::Singleton::SceneSingleton<Sorter> {
 public:
  static constexpr double RefreshSeconds = 0.1;

  static void Describe(engine::TypeDescription<Sorter>& d);

  void Init() override;
  void OnDestroyed() override;

  // Appends the part unless it is registered already.
  void AddSortablePart(SortablePart* part);
  void RemoveSortablePart(SortablePart* part);
  // The registered parts that still exist, in registration order.
  std::vector<SortablePart*> SortableParts() const;

  // Renumbers every registered part now, orders starting at 0.
  void RefreshSorting();

 private:
  engine::Routine UpdateRoutine();

  engine::RoutineHandle _updateCoroutine;
  std::vector<engine::Ref<SortablePart>> _sortableParts;
};

}  // namespace Vantor::Game::Sorting
