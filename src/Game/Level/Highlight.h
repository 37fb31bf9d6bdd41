#pragma once

#include <string_view>
#include <vector>

#include "Vantor/Game/Level/LevelMouseEvent.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SpriteRenderer;
template <class T>
class TypeDescription;
}  // namespace engine

namespace Vantor::Game::LevelObject {
class LevelObject;
}

namespace Level {

// Makes a level object glow while the pointer is over it and its state offers at least one task:
// the glow rises at HighlightSpeed per second of game time up to 0.2 and falls back at the same
// speed when the pointer leaves. The value is the "_hl_value" property of the material of every
// sprite renderer of the object and its children, which the renderer adds on top of the picture.
//
//   {"type": "Highlight"}   beside the object's LevelObject
class Highlight : public engine::Behaviour {
 public:
  static constexpr float HighlightSpeed = 1.0f;
  static constexpr float MaxHighlight = 0.2f;
  static constexpr std::string_view PropertyName = "_hl_value";

  static void Describe(engine::TypeDescription<Highlight>& d);

  void OnCreated() override;
  void OnDestroyed() override;
  void OnFrame() override;

  float CurrentHighlight() const { return _currentHighlight; }
  // +1 rising, -1 falling, 0 idle.
  int DestinationHighlight() const { return _destinationHighlight; }

 protected:
  // Takes the renderers, gives them the highlight's material values and starts listening.
  virtual void Setup();
  virtual void GetRenderers();
  virtual void StartHighlight();
  virtual void StopHighlight();
  virtual bool NeedsHighlight(const ::Vantor::Game::LevelObject::LevelObject* levelObject) const;

  // Writes the glow value into every renderer's material.
  void ApplyHighlight();

  std::vector<engine::Ref<engine::SpriteRenderer>> _renderers;
  float _currentHighlight = 0.0f;
  int _destinationHighlight = 0;

 private:
  void OnLevelMouseEvent(const ::Vantor::Game::Level::LevelMouseEvent& event);

  bool _listening = false;
};

}  // namespace Level
