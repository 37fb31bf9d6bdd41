/*
 * Builds one LevelGoalUI line per win condition when the component is enabled, picks the
 * background for their number and makes the panel tall enough. The lines are borrowed from the
 * prefab cache and stay until the next enabling hands them back. _lines ties the steps together:
 * FreeLines empties it, OnEnabled fills it, and FitHeightToLines, which has to run last, reads its
 * size.
 */
#include "Game/Level/LevelGoalsContainer.h"

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include "Game/Level/LevelGoalUI.h"
#include "Vantor/Game/Level/Level.h"
#include "Vantor/Game/Level/LevelConfig.h"
#include "Vantor/Utils/Cache/PrefabsCache.h"
#include "engine/content/Registration.h"

namespace Level {

using ::Vantor::Utils::Cache::CachablePrefab;
using ::Vantor::Utils::Cache::PrefabsCache;

void LevelGoalsContainer::Describe(engine::TypeDescription<LevelGoalsContainer>& d) {
  d.Field("levelGoal", &LevelGoalsContainer::_levelGoal);
  d.Field("container", &LevelGoalsContainer::_container);
  d.Optional("oneGoalsImage", &LevelGoalsContainer::_oneGoalsImage);
  d.Optional("twoGoalsImage", &LevelGoalsContainer::_twoGoalsImage);
}

void LevelGoalsContainer::OnEnabled() {
  // Enabled again, the list is built afresh rather than doubled.
  FreeLines();
  auto* level = ::Vantor::Game::Level::Level::Instance();
  auto* config = level ? level->LevelConfig() : nullptr;
  auto* cache = PrefabsCache::Instance();
  engine::SceneObject* container = _container.Get();
  // Without a level or a configuration the list is empty: no line is made, the single-goal
  // background shows and the panel keeps its authored height.
  const auto conditions = config ? config->WinConditions() : std::vector<::Vantor::Game::Level::LevelCondition*>{};
  for (auto* condition : conditions) {
    engine::SceneObject* line =
        cache ? cache->GetCachedInstanceForPrefab(_levelGoal.Get(), container ? &container->GetTransform() : nullptr)
              : nullptr;
    auto* goal = line ? line->GetComponent<LevelGoalUI>() : nullptr;
    // A condition whose line cannot be had is passed over, so _lines can be shorter than
    // conditions.
    if (!goal) continue;
    goal->SetLevelCondition(condition);
    _lines.emplace_back(goal);
  }
  // Both backgrounds go by the number of conditions, not of lines made: 0 or 1 shows the first, 2
  // or more the second.
  if (engine::SceneObject* one = _oneGoalsImage.Get()) one->SetActive(conditions.size() < 2);
  if (engine::SceneObject* two = _twoGoalsImage.Get()) two->SetActive(conditions.size() > 1);
  FitHeightToLines();
}

void LevelGoalsContainer::FitHeightToLines() {
  // The panel is drawn for two lines; with more it grows downwards (it hangs from its top edge) by
  // a line and the layout's spacing for each, so that no goal is written over the level.
  auto* own = GetSceneObject().GetComponent<engine::ui::RectTransform>();
  engine::SceneObject* container = _container.Get();
  if (!own || !container) return;
  // Captured at the first fit, -1 meaning not yet; read again later, an already grown panel would
  // pass for the authored one.
  if (_authoredHeight < 0.0f) _authoredHeight = own->SizeDelta().y;
  float needed = _authoredHeight;
  if (_lines.size() > 2) {
    const auto* first = _lines.front() ? _lines.front()->GetSceneObject().GetComponent<engine::ui::RectTransform>() : nullptr;
    const auto* layout = container->GetComponent<engine::ui::HorizontalOrVerticalLayoutGroup>();
    const float line = (first ? first->SizeDelta().y : 0.0f) + (layout ? layout->Spacing() : 0.0f);
    // With an authored height of 100, lines of 30, a spacing of 5 and four lines, this gives 100 +
    // 35 * 2 = 170.
    needed += line * static_cast<float>(_lines.size() - 2);
  }
  engine::Vector2 size = own->SizeDelta();
  size.y = needed;
  own->SetSizeDelta(size);
}

void LevelGoalsContainer::FreeLines() {
  auto* cache = PrefabsCache::ExistingInstance();
  for (const auto& line : _lines) {
    if (line && cache) cache->FreeCachedInstance(line->GetSceneObject().GetComponent<CachablePrefab>());
  }
  _lines.clear();
}

std::vector<LevelGoalUI*> LevelGoalsContainer::Lines() const {
  std::vector<LevelGoalUI*> lines;
  for (const auto& line : _lines) {
    if (line) lines.push_back(line.Get());
  }
  return lines;
}

}  // namespace Level

ENGINE_REGISTER_COMPONENT(Level::LevelGoalsContainer, "LevelGoalsContainer")
