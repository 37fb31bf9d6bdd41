#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/content/TypeDescription.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class Sprite;
}

namespace Meta {

// One line of the achievement list: a gold cup and the name when won, a gray cup, the name and the
// reward still to earn otherwise.
class AchievementInList : public engine::Behaviour {
 public:
  // Authored fields: cupImage, text, goldCupSprite, grayCupSprite.
  static void Describe(engine::TypeDescription<AchievementInList>& d);

  void Show(bool won, const std::string& text);
  const std::string& Text() const;

 private:
  engine::Ref<engine::ui::Image> cupImage;
  engine::Ref<engine::ui::Text> text;
  const engine::Sprite* goldCupSprite = nullptr;
  const engine::Sprite* grayCupSprite = nullptr;
};

}  // namespace Meta
