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
  // Shows the panel with its bonus's name and description.
  void Show();
  void Hide();

  const ::Vantor::Game::Bonuses::Bonus* bonus = nullptr;
  engine::Ref<engine::ui::Text> titleText;
  engine::Ref<engine::ui::Text> descriptionText;

 private:
  bool _listening = false;
  // Shown by Show: a panel made live by being shown does not hide itself when it is created.
  bool _shown = false;
  int _unlockedKey = 0;
};

}  // namespace Meta
