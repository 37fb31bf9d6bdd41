/*
 * Keeps one right-or-wrong flag per wheel and pays out when a report leaves all three flags true.
 * NumberSwitcher calls ChangeNumber with itself and its number; the wheel's place in switchers
 * picks both the flag and the number in combination to compare with. The two lists therefore have
 * to run in the same order.
 */
#include "Game/Level/Puzzles/CombinationLock.h"

#include <algorithm>

#include "Game/Level/KestraLevel.h"
#include "Game/Level/Puzzles/NumberSwitcher.h"
#include "Vantor/Game/Resources/Resource.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/animation/Animator.h"
#include "engine/content/ReadContext.h"
#include "engine/content/Registration.h"
#include "engine/content/TypeDescription.h"

namespace Level::Puzzles {

// Shared by all locks and raised without arguments, so a listener learns that some wheel reported
// but not which one.
engine::Callbacks<> CombinationLock::ChangeNumberHandler;

void CombinationLock::Describe(engine::TypeDescription<CombinationLock>& d) {
  d.Field("combination", &CombinationLock::combination);
  d.Field("resource", &CombinationLock::resource);
  d.Field("switchers", &CombinationLock::switchers);
  d.Optional("animator", &CombinationLock::animator);
  d.Check([](const CombinationLock& lock, const engine::ReadContext& where) {
    if (lock.combination.size() != WheelCount) {
      where.At("combination").Error("a combination lock needs exactly 3 numbers, not " + std::to_string(lock.combination.size()));
    }
    if (lock.switchers.size() != WheelCount) {
      where.At("switchers").Error("a combination lock needs exactly 3 switchers, not " + std::to_string(lock.switchers.size()));
    }
    for (size_t i = 0; i < lock.switchers.size(); ++i) {
      if (!lock.switchers[i]) where.At("switchers").At(i).Error("no number switcher");
    }
  });
}

// Each wheel counts as wrong until it reports again, whatever number it shows.
void CombinationLock::OnEnabled() { solved.fill(false); }

int CombinationLock::IndexOf(const NumberSwitcher* switcher) const {
  if (!switcher) return -1;
  // The second bound keeps the result below WheelCount, so callers can index solved with it even
  // if switchers were longer.
  for (size_t i = 0; i < switchers.size() && i < static_cast<size_t>(WheelCount); ++i) {
    if (switchers[i].Get() == switcher) return static_cast<int>(i);
  }
  return -1;
}

bool CombinationLock::Lists(const NumberSwitcher* switcher) const { return IndexOf(switcher) >= 0; }

int CombinationLock::CombinationAt(int p) const {
  if (p < 0 || p >= WheelCount || static_cast<size_t>(p) >= combination.size()) return -1;
  return combination[static_cast<size_t>(p)];
}

void CombinationLock::ChangeNumber(const NumberSwitcher* switcher, int num) {
  const int p = IndexOf(switcher);
  if (p < 0) {
    engine::Log::Warning(GetSceneObject().Name() + ": a number switcher this lock does not list reported " + std::to_string(num));
    return;
  }
  // Wheels are counted from 1 in animation names: the wheel at index 0 reporting 7 plays "wheel 1
  // rotate 7".
  if (animator) animator->Play("wheel " + std::to_string(p + 1) + " rotate " + std::to_string(num));
  // Written on right and wrong reports alike, so turning a wheel off its number takes its flag
  // back.
  solved[static_cast<size_t>(p)] = num == CombinationAt(p);
  if (std::all_of(solved.begin(), solved.end(), [](bool right) { return right; })) Solve();
  ChangeNumberHandler.Raise();
}

void CombinationLock::Solve() {
  engine::Log::Message("SOLVED");
  // With no level running the resource is skipped, but the animation below still plays.
  if (auto* level = KestraLevel::ExistingInstance()) level->AddResources(resource, 1.0f);
  if (animator) animator->Play("riddle done");
}

}  // namespace Level::Puzzles

ENGINE_REGISTER_COMPONENT(Level::Puzzles::CombinationLock, "CombinationLock")
