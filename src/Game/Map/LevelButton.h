#pragma once

#include <string>

#include "Game/Map/LevelCheck.h"
#include "engine/render/Sprite.h"

namespace Vantor::Game::Resources {
class Resource;
}

namespace Map {

// A level's button on the world map. It opens like any LevelCheck (the first level names itself as
// its predecessor and is always open) and, once the level is complete, wears the picture of its
// star count. Hovering it shows the level's number, or for a locked bonus level what opens it.
//
//   {"type": "LevelButton", "activeAfterLevel": "Level 1", "levelScene": "Level 2",
//    "stars0Sprite": "sprites/Map/Stars0", ..., "stars5Sprite": "sprites/Map/Stars5"}
class LevelButton : public LevelCheck {
 public:
  static constexpr int StarPictures = 6;

  // Authored fields: those of LevelCheck, levelScene (required), metaResource, stars0Sprite …
  // stars5Sprite, bonusLevelNum.
  static void Describe(engine::TypeDescription<LevelButton>& d);

  const std::string& LevelScene() const { return _levelScene; }
  void SetLevelScene(std::string scene) { _levelScene = std::move(scene); }
  // The scene name contains "bonus" in any case.
  bool IsBonus() const;
  int BonusLevelNum() const { return _bonusLevelNum; }
  // The picture for a star count: 5 or more the last, 0 or less the first.
  const engine::Sprite* StarsSprite(int starsCount) const;

  void OnLevelUnlock(const LevelUnlockEvent* levelUnlockEvent) override;
  void OnPointerEnter(engine::PointerEventData& data) override;
  void OnPointerExit(engine::PointerEventData& data) override;

 private:
  std::string _levelScene;
  const Vantor::Game::Resources::Resource* _metaResource = nullptr;
  const engine::Sprite* _stars0Sprite = nullptr;
  const engine::Sprite* _stars1Sprite = nullptr;
  const engine::Sprite* _stars2Sprite = nullptr;
  const engine::Sprite* _stars3Sprite = nullptr;
  const engine::Sprite* _stars4Sprite = nullptr;
  const engine::Sprite* _stars5Sprite = nullptr;
  int _bonusLevelNum = 0;
};

}  // namespace Map
