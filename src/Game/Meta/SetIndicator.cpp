/*
 * Shows one step of a set's bonuses: the mark compares the profile's counter with needCount, and
 * the text names the bonus the equip table holds for that step. The two are independent, so a
 * bonus is named before it is earned.
 */
#include "Game/Meta/SetIndicator.h"

#include <string>

#include "Game/Meta/EquipTable.h"
#include "Game/Meta/MetaProfile.h"
#include "Vantor/Common/Localization/LocalizationManager.h"
#include "Vantor/Game/Bonuses/Bonus.h"
#include "engine/SceneObject.h"
#include "engine/content/Registration.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"

namespace Meta {

void SetIndicator::Describe(engine::TypeDescription<SetIndicator>& d) {
  d.Optional("enabledSprite", &SetIndicator::enabledSprite);
  d.Optional("disabledSprite", &SetIndicator::disabledSprite);
  d.Optional("equipTable", &SetIndicator::equipTable);
  d.Optional("needCount", &SetIndicator::needCount);
  d.Optional("bonusDescriptionText", &SetIndicator::bonusDescriptionText);
  d.Optional("checkMark", &SetIndicator::checkMark);
}

void SetIndicator::Show(Set set) {
  // With needCount 4, a counter of 3 hides the mark and 4 or 5 shows it.
  if (auto* mark = checkMark.Get()) mark->SetActive(MetaCounter(SetName(set)) >= needCount);
  const EquipSet* entry = equipTable ? equipTable->Find(set) : nullptr;
  const ::Vantor::Game::Bonuses::Bonus* bonus = nullptr;
  if (entry) {
    // Any needCount other than 3, 4 or 5 leaves the bonus null, which empties the text below.
    if (needCount == 5) bonus = entry->FiveItems();
    if (needCount == 4) bonus = entry->FourItems();
    if (needCount == 3) bonus = entry->ThreeItems();
  }
  if (auto* text = bonusDescriptionText.Get()) {
    text->SetText(bonus ? ::Vantor::Common::Localization::LocalizationManager::GetString(bonus->Name()) : std::string());
  }
}

}  // namespace Meta

ENGINE_REGISTER_COMPONENT(Meta::SetIndicator, "SetIndicator")
