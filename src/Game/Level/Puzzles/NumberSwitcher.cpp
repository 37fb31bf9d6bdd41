/*
 * Counts a wheel's number up each time its level object enters incState and passes the number to
 * the lock. Events, the first frame and enabling all end in Report, which calls
 * CombinationLock::ChangeNumber with this wheel as the key. The lock finds the wheel by its
 * address, so it must list this very object.
 */
#include "Game/Level/Puzzles/NumberSwitcher.h"

#include "Game/Level/Puzzles/CombinationLock.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/content/ReadContext.h"
#include "engine/content/Registration.h"
#include "engine/content/TypeDescription.h"

namespace Level::Puzzles {

using ::Vantor::Common::Events::EventManager;
using ::Vantor::Game::LevelObject::LevelObject;
using ::Vantor::Game::LevelObject::LevelObjectEvent;
using ::Vantor::Game::LevelObject::LevelObjectEventType;

void NumberSwitcher::Describe(engine::TypeDescription<NumberSwitcher>& d) {
  d.Field("incState", &NumberSwitcher::incState);
  d.Optional("startNum", &NumberSwitcher::startNum);
  d.Optional("maxNum", &NumberSwitcher::maxNum);
  d.Optional("minNum", &NumberSwitcher::minNum);
  d.Field("combinationLock", &NumberSwitcher::combinationLock);
  d.Check([](const NumberSwitcher& wheel, const engine::ReadContext& where) {
    if (wheel.minNum > wheel.maxNum) where.At("minNum").Error("minNum is above maxNum");
    if (wheel.startNum < wheel.minNum || wheel.startNum > wheel.maxNum) {
      where.At("startNum").Error("startNum lies outside minNum..maxNum");
    }
    // ChangeNumber ignores a wheel the lock doesn't list, so its turns would have no effect. A
    // missing lock passes this check and is logged by Report instead.
    if (wheel.combinationLock && !wheel.combinationLock->Lists(&wheel)) {
      where.At("combinationLock").Error("the lock does not list this number switcher among its switchers");
    }
  });
}

void NumberSwitcher::OnEnabled() {
  _levelObject = engine::Ref<LevelObject>(GetSceneObject().GetComponent<LevelObject>());
  if (!_listening) {
    EventManager::Instance()->AddEventListener<LevelObjectEvent, &NumberSwitcher::OnLevelObjectEvent>(this);
    _listening = true;
  }
  // The lock clears its flags when it is enabled, so a wheel has to send its number again to count
  // as right.
  Report();
}

void NumberSwitcher::OnFirstFrame() {
  curNum = startNum;
  // An object that already stands in incState counts as one step: startNum 3 becomes 4 before the
  // report below.
  CheckState();
  Report();
}

void NumberSwitcher::OnDisabled() {
  if (!_listening) return;
  _listening = false;
  if (auto* bus = EventManager::ExistingInstance()) bus->RemoveEventListener<LevelObjectEvent, &NumberSwitcher::OnLevelObjectEvent>(this);
}

// Compares the current number with the combination directly, without reading the lock's solved
// flags. False without a lock or when the lock doesn't list this wheel.
bool NumberSwitcher::IsRight() const {
  if (!combinationLock) return false;
  for (int p = 0; p < CombinationLock::WheelCount; ++p) {
    if (p < static_cast<int>(combinationLock->switchers.size()) && combinationLock->switchers[static_cast<size_t>(p)].Get() == this) {
      return curNum == combinationLock->CombinationAt(p);
    }
  }
  return false;
}

void NumberSwitcher::OnLevelObjectEvent(const LevelObjectEvent& event) {
  if (event.EventSubtype() != LevelObjectEventType::StateChanged || !_levelObject || event.Target() != _levelObject.Get()) return;
  CheckState();
}

void NumberSwitcher::CheckState() {
  if (!_levelObject || _levelObject->CurrentStateName() != incState) return;
  curNum += 1;
  // With the range 0 to 9, a 9 goes to 10 and then back to 0, so the lock never sees a number
  // above maxNum.
  if (curNum > maxNum) curNum = minNum;
  Report();
}

void NumberSwitcher::Report() {
  if (!combinationLock) {
    engine::Log::Warning(GetSceneObject().Name() + ": a number switcher without a lock");
    return;
  }
  combinationLock->ChangeNumber(this, curNum);
}

}  // namespace Level::Puzzles

ENGINE_REGISTER_COMPONENT(Level::Puzzles::NumberSwitcher, "NumberSwitcher")
