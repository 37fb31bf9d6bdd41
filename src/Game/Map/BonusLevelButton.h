#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/content/TypeDescription.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"

namespace Vantor::Game::Resources {
class Resource;
}

namespace Map {

// A bonus level's button: before its first frame it stays interactive only while the player holds
// at least one of its meta resource, and a complete bonus level wears the picture of its stars (four
// pictures at most). Hovering it shows "bonus_level" with the level's number.
class BonusLevelButton : public engine::Behaviour {
 public:
  static constexpr int StarPictures = 5;

  // Authored fields: levelScene (required), metaResource, stars0Sprite … stars4Sprite.
  static void Describe(engine::TypeDescription<BonusLevelButton>& d);

  void OnCreated() override;
  void OnFirstFrame() override;
  void OnPointerEnter(engine::PointerEventData& data) override;

  const std::string& LevelScene() const { return _levelScene; }
  // The picture for a star count: 4 or more the last, otherwise by count.
  const engine::Sprite* StarsSprite(int starsCount) const;

 private:
  std::string _levelScene;
  const Vantor::Game::Resources::Resource* _metaResource = nullptr;
  const engine::Sprite* _stars0Sprite = nullptr;
  const engine::Sprite* _stars1Sprite = nullptr;
  const engine::Sprite* _stars2Sprite = nullptr;
  const engine::Sprite* _stars3Sprite = nullptr;
  const engine::Sprite* _stars4Sprite = nullptr;
  engine::Ref<engine::ui::Button> _button;
};

}  // namespace Map
