#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/content/TypeDescription.h"

namespace Meta {

class AchievementList;
class AchievementView;

// Opens the achievement list for a group of icons, in the icons' order.
class AchievementListOpener : public engine::Behaviour {
 public:
  // Authored fields: achievementViews, AchievementList.
  static void Describe(engine::TypeDescription<AchievementListOpener>& d);

  void ShowList();

 private:
  std::vector<engine::Ref<AchievementView>> achievementViews;
  engine::Ref<AchievementList> achievementList;
};

}  // namespace Meta
