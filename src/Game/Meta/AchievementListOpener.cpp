/*
 * Collects the achievements behind a set of authored icons and passes them to the list panel,
 * which looks up their state itself.
 */
#include "Game/Meta/AchievementListOpener.h"

#include "Game/Meta/AchievementList.h"
#include "Game/Meta/AchievementView.h"
#include "engine/Methods.h"
#include "engine/content/Registration.h"

namespace Meta {

void AchievementListOpener::Describe(engine::TypeDescription<AchievementListOpener>& d) {
  d.Optional("achievementViews", &AchievementListOpener::achievementViews);
  d.Optional("AchievementList", &AchievementListOpener::achievementList);
}

void AchievementListOpener::ShowList() {
  AchievementList* list = achievementList.Get();
  if (!list) return;
  std::vector<Achievements> achievements;
  // An icon reference that does not resolve leaves no gap: first icon, missing icon, third icon
  // fill rows 0 and 1 of the panel.
  for (const auto& view : achievementViews) {
    if (const AchievementView* icon = view.Get()) achievements.push_back(icon->Achievement());
  }
  list->Show(achievements);
}

}  // namespace Meta

ENGINE_REGISTER_COMPONENT(Meta::AchievementListOpener, "AchievementListOpener")
ENGINE_REGISTER_METHOD(Meta::AchievementListOpener, "ShowList", &Meta::AchievementListOpener::ShowList)
