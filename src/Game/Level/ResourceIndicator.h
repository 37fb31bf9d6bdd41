#pragma once

#include <memory>

#include "Game/Level/NoResourceEvent.h"
#include "Vantor/Game/Resources/ResourceValueEvent.h"
#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Ref.h"
#include "engine/content/TypeDescription.h"
#include "engine/ui/Text.h"

namespace engine {
class Sequence;
}
namespace Vantor::Game::Resources {
class Resource;
}

namespace Level {

// One resource counter of the HUD: the level's count of its resource in the text on the same
// object (or the first text below it), rewritten on every change. When the player tries to spend more than there is, the count
// blinks: four pulses of red and a swelling to 1.5, 0.4 s each. Hovering shows the resource's name.
class ResourceIndicator : public engine::Behaviour {
 public:
  static constexpr float BLINK_DELAY = 0.2f;
  static constexpr engine::Color BlinkColor{0.84313726f, 0.0f, 0.0f, 1.0f};

  // Authored fields: resource (a counter without one keeps its authored text).
  static void Describe(engine::TypeDescription<ResourceIndicator>& d);

  void OnCreated() override;
  void OnDestroyed() override;
  void OnPointerEnter(engine::PointerEventData& data) override;
  void OnPointerExit(engine::PointerEventData& data) override;

  const Vantor::Game::Resources::Resource* resource() const { return _resource; }
  // The running blink, if any.
  const engine::Sequence* Blink() const { return _blink.get(); }
  engine::Color InitialColor() const { return _initialColor; }

 private:
  void WriteCount();
  void RestoreLook();
  void OnResourceValueEvent(const Vantor::Game::Resources::ResourceValueEvent& event);
  void OnNoResourceEvent(const NoResourceEvent& event);
  void StartBlink();
  void StopListening();

  const Vantor::Game::Resources::Resource* _resource = nullptr;
  engine::Color _initialColor;
  engine::Ref<engine::ui::Text> _text;
  std::shared_ptr<engine::Sequence> _blink;
  bool _listening = false;
};

}  // namespace Level
