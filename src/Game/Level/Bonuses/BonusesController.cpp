/*
 * Shows bonus buttons according to the equipment worn and reacts when bonuses start or end.
 * Enabling reads the set counters into equip, then scans them twice: once for the buttons of the
 * set bonuses, once for the lucky ones, which draw random hidden buttons. From the first frame on
 * it listens for bonus events, where _isLucky, set by the scan, chooses between swapping buttons
 * and merely rolling for a cooldown reset. The bonuses list is the shared pool for all of this.
 */
#include "Game/Level/Bonuses/BonusesController.h"

#include <algorithm>
#include <string>

#include "Game/Level/ActivePlayer.h"
#include "Game/Meta/MetaProfile.h"
#include "Game/Level/Bonuses/BonusButton.h"
#include "Game/Level/Bonuses/ReduceBonusCooldownBonus.h"
#include "Game/Level/KestraLevelConfig.h"
#include "Game/Meta/EquipTable.h"
#include "Game/Profile/KestraPlayerProfile.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/Bonuses/Bonus.h"
#include "Vantor/Game/Level/Level.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Waits.h"
#include "engine/content/Registration.h"

namespace Level::Bonuses {

using ::Vantor::Common::Events::EventManager;
using ::Vantor::Game::Bonuses::Bonus;
using ::Vantor::Game::Bonuses::BonusEvent;
using ::Vantor::Game::Bonuses::BonusEventType;

namespace {
// An item is worn on each of the five body parts at most.
constexpr int kBonusesControllerMostItems = 5;
}  // namespace

void BonusesController::Describe(engine::TypeDescription<BonusesController>& d) {
  d.Optional("equipTable", &BonusesController::equipTable);
  d.Optional("bonuses", &BonusesController::bonuses);
  d.Optional("tavessaBonusButton", &BonusesController::tavessaBonusButton);
  d.Optional("luckyBonuses", &BonusesController::luckyBonuses);
}

void BonusesController::OnEnabled() {
  ReadEquipment();
  auto* level = ::Vantor::Game::Level::Level::ExistingInstance();
  const auto* config = level ? dynamic_cast<const KestraLevelConfig*>(level->LevelConfig()) : nullptr;
  // A bonus level returns before either scan, so equipment shows no button there and _isLucky is
  // not set.
  if (config && config->IsBonus()) {
    if (auto* tavessa = tavessaBonusButton.Get()) tavessa->SetActive(true);
    return;
  }
  // The plain scan must come first: the lucky scan draws from buttons still hidden, and could
  // otherwise pick one that a set bonus is about to show.
  Scan(false);
  Scan(true);
}

void BonusesController::ReadEquipment() {
  equip.clear();
  const auto* profile = ActivePlayer();
  isLuckyCDReset = Meta::MetaCounter(LUCKY_CD_RESET) == 1;
  for (Meta::Set set : Meta::WearableSets) {
    const std::string name(Meta::SetName(set));
    // Without a profile each set counts as 0, which is below the three items Scan asks for.
    const int count = profile ? Meta::MetaCounter(name) : 0;
    // A counter the shop could never have written (below 0 or more items than there are parts)
    // is not trusted.
    if (count < 0 || count > kBonusesControllerMostItems) {
      engine::Log::Warning("Set counter " + name + " = " + std::to_string(count) + " is out of range; ignored");
      // The set keeps its entry with 0, so Scan passes over it.
      equip[set] = 0;
      continue;
    }
    equip[set] = count;
  }
}

// The tiers add up: 4 items enable the three-item and four-item bonuses, 5 items enable all three,
// and 2 enable none. The lucky flag is only handed on to EnableBonus.
void BonusesController::Scan(bool lucky) {
  for (const auto& [set, count] : equip) {
    if (count < 3) continue;
    const Meta::EquipSet* entry = equipTable ? equipTable->Find(set) : nullptr;
    if (!entry) {
      engine::Log::Warning("No EquipSet for " + std::string(Meta::SetName(set)) + "; skipped");
      continue;
    }
    EnableBonus(entry->ThreeItems(), lucky);
    if (count >= 4) EnableBonus(entry->FourItems(), lucky);
    if (count >= 5) EnableBonus(entry->FiveItems(), lucky);
  }
}

void BonusesController::EnableBonus(const Bonus* bonus, bool lucky) {
  if (!bonus) return;
  if (!lucky) {
    for (const auto& ref : bonuses) {
      BonusButton* button = ref.Get();
      // The button is found by the address of its bonus, and the first match is enough. A bonus
      // with no button in the bar changes nothing.
      if (button && button->Bonus() == bonus) {
        button->GetSceneObject().SetActive(true);
        return;
      }
    }
    return;
  }
  if (std::find(luckyBonuses.begin(), luckyBonuses.end(), bonus) == luckyBonuses.end()) return;
  if (BonusButton* chosen = RandomHiddenButton()) chosen->GetSceneObject().SetActive(true);
  // Lucky mode is set even when no hidden button was left to show.
  _isLucky = true;
}

BonusButton* BonusesController::RandomHiddenButton() const {
  std::vector<BonusButton*> hidden;
  for (const auto& ref : bonuses) {
    BonusButton* button = ref.Get();
    // ActiveSelf asks for the button's own switch, so a button that is off only because of a
    // parent does not count as hidden.
    if (!button || button->GetSceneObject().ActiveSelf()) continue;
    if (&button->GetSceneObject() == tavessaBonusButton.Get()) continue;
    hidden.push_back(button);
  }
  if (hidden.empty()) return nullptr;
  // The upper bound is exclusive: with 3 hidden buttons the roll gives 0, 1 or 2. The empty case
  // has to be handled before this.
  return hidden[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(hidden.size())))];
}

std::vector<BonusButton*> BonusesController::ShownButtons() const {
  std::vector<BonusButton*> shown;
  for (const auto& ref : bonuses) {
    BonusButton* button = ref.Get();
    // Unlike RandomHiddenButton, this asks for the state in the hierarchy, so a button under an
    // inactive parent is left out.
    if (button && button->GetSceneObject().ActiveInHierarchy()) shown.push_back(button);
  }
  return shown;
}

void BonusesController::OnFirstFrame() {
  if (_listening) return;
  EventManager::Instance()->AddEventListener<BonusEvent, &BonusesController::OnBonusEvent>(this);
  _listening = true;
}

void BonusesController::OnDestroyed() {
  if (!_listening) return;
  _listening = false;
  if (auto* bus = EventManager::ExistingInstance()) bus->RemoveEventListener<BonusEvent, &BonusesController::OnBonusEvent>(this);
}

void BonusesController::OnBonusEvent(const BonusEvent& event) {
  const Bonus* ended = event.Target();
  if (event.EventSubtype() == BonusEventType::Activated) {
    if (!dynamic_cast<const ReduceBonusCooldownBonus*>(ended)) return;
    for (const auto& ref : bonuses) {
      BonusButton* button = ref.Get();
      // Activating a cooldown-reducing bonus resets the other buttons at once; buttons that carry
      // such a bonus themselves are left alone, so it cannot refresh itself.
      if (button && !dynamic_cast<const ReduceBonusCooldownBonus*>(button->Bonus())) button->ResetCD();
    }
    return;
  }
  // Subtypes other than Activated reach this point and are handled as the end of the bonus.
  if (_isLucky) {
    for (const auto& ref : bonuses) {
      BonusButton* button = ref.Get();
      // Hiding comes before the draw, so the button just hidden is itself a candidate, unless it
      // is the Tavessa button.
      if (button && button->Bonus() == ended) button->GetSceneObject().SetActive(false);
    }
    BonusButton* chosen = RandomHiddenButton();
    if (!chosen) return;
    chosen->GetSceneObject().SetActive(true);
    // Rolls 0 to 34 pass, which is 35 of 100. The reset goes to the newly shown button, not to the
    // one that ended.
    if (isLuckyCDReset && engine::Random::Range(0, 100) <= LuckyResetRoll) {
      StartRoutine(ResetAfterTwoFrames(engine::Ref<BonusButton>(chosen)));
    }
    return;
  }
  // Outside lucky mode the same odds apply, written the other way round: a roll of 35 or more
  // leaves the cooldown running.
  if (!isLuckyCDReset || engine::Random::Range(0, 100) > LuckyResetRoll) return;
  for (const auto& ref : bonuses) {
    BonusButton* button = ref.Get();
    if (button && button->Bonus() == ended) {
      StartRoutine(ResetAfterTwoFrames(ref));
      return;
    }
  }
}

// The bonus has just ended but its button may still be in its running phase; two frames later it
// is cooling and the reset takes.
engine::Routine BonusesController::ResetAfterTwoFrames(engine::Ref<BonusButton> button) {
  co_await engine::Frames(2);
  // The reference is resolved again after the wait, because the button may have gone in those two
  // frames.
  if (BonusButton* live = button.Get()) live->ResetCD();
}

}  // namespace Level::Bonuses

ENGINE_REGISTER_COMPONENT(Level::Bonuses::BonusesController, "BonusesController")
