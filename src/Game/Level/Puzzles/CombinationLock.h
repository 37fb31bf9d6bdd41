#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Callbacks.h"
#include "engine/Ref.h"

namespace engine {
class Animator;
template <class T>
class TypeDescription;
}  // namespace engine
namespace Vantor::Game::Resources {
class Resource;
}

namespace Level::Puzzles {

class NumberSwitcher;

// A lock of three wheels. Each wheel reports its number; the lock turns the wheel's picture and,
// whenever a report leaves all three wheels on the combination, pays one of its resource. A report
// from a wheel the lock does not list is logged and changes nothing.
class CombinationLock : public engine::Behaviour {
 public:
  static constexpr int WheelCount = 3;

  // Raised after every report (the achievement counter counts turns).
  static engine::Callbacks<> ChangeNumberHandler;

  // Authored fields: combination, resource, switchers, animator. Loading checks that there are
  // exactly three wheels and three numbers.
  static void Describe(engine::TypeDescription<CombinationLock>& d);

  void OnEnabled() override;

  void ChangeNumber(const NumberSwitcher* switcher, int num);

  // Whether the lock lists the wheel among its switchers.
  bool Lists(const NumberSwitcher* switcher) const;
  // The number wheel p must show, or -1 when p is not a wheel of this lock.
  int CombinationAt(int p) const;
  const std::array<bool, WheelCount>& Solved() const { return solved; }

  std::vector<int> combination;
  const ::Vantor::Game::Resources::Resource* resource = nullptr;
  std::vector<engine::Ref<NumberSwitcher>> switchers;
  engine::Ref<engine::Animator> animator;
  std::array<bool, WheelCount> solved{};

 private:
  int IndexOf(const NumberSwitcher* switcher) const;
  void Solve();
};

}  // namespace Level::Puzzles
