#pragma once

#include "Vantor/Game/LevelObject/LevelObjectEvent.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/content/TypeDescription.h"

namespace Vantor::Game::LevelObject {
class LevelObject;
}

namespace Level::Scripting {

// Shows a level object's current state name in the UI text on its own object (for the makers).
class LevelObjectView : public engine::Behaviour {
 public:
  // Authored fields: levelObject.
  static void Describe(engine::TypeDescription<LevelObjectView>& d);

  void OnFirstFrame() override;
  void OnDestroyed() override;

 private:
  void OnLevelObjectEvent(const Vantor::Game::LevelObject::LevelObjectEvent& event);

  engine::Ref<Vantor::Game::LevelObject::LevelObject> levelObject;
  bool _listening = false;
};

// Turns its animator's "Water" on while it is in a zone tagged as water.
class SwimComponent : public engine::Behaviour {
 public:
  // Authored fields: waterTag.
  static void Describe(engine::TypeDescription<SwimComponent>& d);
  void OnTriggerEnter(engine::Collider2D& other) override;
  void OnTriggerExit(engine::Collider2D& other) override;

 private:
  std::string waterTag;
};

// Hides the hero while it stands in a zone tagged "Invisibility": every renderer of the object and
// its children, collected when created, is switched off on entering and on again on leaving.
class HeroInvisibility : public engine::Behaviour {
 public:
  static void Describe(engine::TypeDescription<HeroInvisibility>&) {}
  void OnCreated() override;
  void OnTriggerEnter(engine::Collider2D& other) override;
  void OnTriggerExit(engine::Collider2D& other) override;

 private:
  void SetRenderersEnabled(bool enabled);

  std::vector<engine::Ref<engine::Behaviour>> _renderers;
};

}  // namespace Level::Scripting
