/*
 * Holds a level's hints as enum values and turns them into text only on request, through
 * GuideStringKey and the localization manager. The level number and the bonus flag together form
 * both the screenshot folder name and the displayed level name.
 */
#include "Game/Main/Guide.h"

#include "Vantor/Common/Localization/LocalizationManager.h"
#include "engine/content/ReadContext.h"
#include "engine/content/Registration.h"

namespace Main {

using Vantor::Common::Localization::LocalizationManager;

void Guide::Page::Describe(engine::TypeDescription<Page>& d) { d.Field("strings", &Page::_strings); }

std::string Guide::Page::GetString(GuideString guideString) {
  return LocalizationManager::GetText(GuideStringKey(guideString));
}

std::string Guide::Page::GetString(std::size_t index) const {
  // With two hints, indexes 0 and 1 give text and 2 already gives an empty string.
  return index < _strings.size() ? GetString(_strings[index]) : std::string();
}

void Guide::Describe(engine::TypeDescription<Guide>& d) {
  d.Field("lvlNumber", &Guide::_lvlNumber);
  d.Optional("isBonusLvl", &Guide::_isBonusLvl);
  d.Field("pages", &Guide::_pages);
  // The two tests are independent, so a guide with level 0 and no pages gets both errors, each
  // placed at its own field.
  d.Check([](const Guide& guide, const engine::ReadContext& where) {
    if (guide._lvlNumber < 1) where.At("lvlNumber").Error("a level number starts at 1");
    if (guide._pages.empty()) where.At("pages").Error("a guide has at least one page");
  });
}

std::string Guide::ScreenshotName() const {
  // This name is never localized, because it has to match a folder on disk.
  return (_isBonusLvl ? "bonus_lvl" : "lvl") + std::to_string(_lvlNumber);
}

std::string Guide::LevelName() const {
  return LocalizationManager::GetString(_isBonusLvl ? "bonus_level" : "level") + " " + std::to_string(_lvlNumber);
}

}  // namespace Main

ENGINE_REGISTER_RECORD(Main::Guide::Page, "GuidePage")
ENGINE_REGISTER_ASSET(Main::Guide, "Guide")
