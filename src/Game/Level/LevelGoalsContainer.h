#pragma once

#include <vector>

#include "Vantor/Utils/Cache/CachablePrefab.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/content/TypeDescription.h"

namespace Level {

class LevelGoalUI;

// The goal list: one line per win condition of the level's configuration, in order, on a
// background for a single goal or for several.
class LevelGoalsContainer : public engine::Behaviour {
 public:
  // Authored fields: levelGoal (required), container (required), oneGoalsImage, twoGoalsImage.
  static void Describe(engine::TypeDescription<LevelGoalsContainer>& d);

  void OnEnabled() override;

  std::vector<LevelGoalUI*> Lines() const;

 private:
  void FitHeightToLines();
  float _authoredHeight = -1.0f;
  void FreeLines();

  engine::Ref<Vantor::Utils::Cache::CachablePrefab> _levelGoal;
  engine::Ref<engine::SceneObject> _container;
  engine::Ref<engine::SceneObject> _oneGoalsImage;
  engine::Ref<engine::SceneObject> _twoGoalsImage;
  std::vector<engine::Ref<LevelGoalUI>> _lines;
};

}  // namespace Level
