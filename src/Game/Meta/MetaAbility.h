#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
template <class T>
class TypeDescription;
namespace ui {
class Text;
}
}  // namespace engine
namespace Vantor::Game::Bonuses {
class Bonus;
}

namespace Meta {

// A panel on the map describing one set bonus the player has reached; hidden otherwise.
class MetaAbility : public engine::Behaviour {
 public:
  // Authored fields: bonus, titleText, descriptionText.
  static void Describe(engine::TypeDescription<MetaAbility>& d);

  void OnCreated() override;
  void OnDestroyed() override;

  const ::Vantor::Game::Bonuses::Bonus* Bonus() const { return bonus; }

  const ::Vantor::Game::Bonuses::Bonus* bonus = nullptr;
  engine::Ref<engine::ui::Text> titleText;
  engine::Ref<engine::ui::Text> descriptionText;

 private:
  bool _listening = false;
  int _unlockedKey = 0;
};

}  // namespace Meta
