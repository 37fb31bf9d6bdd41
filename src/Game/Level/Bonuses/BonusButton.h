#pragma once

#include <string>

#include "Vantor/Game/Bonuses/BonusEvent.h"
#include "engine/Behaviour.h"
#include "engine/Callbacks.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class SceneObject;
class Sprite;
class Template;
template <class T>
class TypeDescription;
namespace ui {
class Button;
class Image;
}  // namespace ui
}  // namespace engine

namespace Vantor::Common::Audio {
class AudioData;
}
namespace Vantor::Game::Bonuses {
class Bonus;
}

namespace Level::Bonuses {

// One button of the level's bonus bar. It cools down (the fill grows from 0 to 1 over the
// cooldown), becomes ready (interactable), and a click activates its bonus: the fill then shows the
// bonus running for its duration, after which the button cools down again. Time counts only while
// the level runs and is not paused. A click whose costs the stock cannot cover changes nothing but
// makes the short resources blink with the no-resources sound.
class BonusButton : public engine::Behaviour {
 public:
  static constexpr const char* CD_BONUS = "CD_Bonus";
  static constexpr const char* LUCKY_CD_RESET = "LuckyCD";
  static constexpr float PASSIVE_CD_REDUCTION = 0.9f;
  // How long a burst effect stays, in seconds of real time.
  static constexpr double BurstSeconds = 0.6;

  // Asks the buttons of that bonus to take that many seconds off their cooldown (a negative
  // number of seconds is how much is taken off).
  static engine::Callbacks<float, const ::Vantor::Game::Bonuses::Bonus*> Decrease;

  // Authored fields: backgroundImage, image, button, cooldown, bonus, activateSound, readySound,
  // deactivateSound, normalSprite, activeSprite, disabledSprite, particles, loopParticlesPrefab,
  // titleKey, descriptionKey, reduceCDFactor.
  static void Describe(engine::TypeDescription<BonusButton>& d);

  void OnCreated() override;
  void OnFrame() override;
  void OnDisabled() override;
  void OnDestroyed() override;

  // Bound to the button: activates the bonus when ready.
  void Activate();
  // A cooling button becomes ready on the next frame.
  void ResetCD();
  // Adds `time` seconds to the cooling count of this bonus's button (never below 0).
  void DecreaseCooldown(float time, const ::Vantor::Game::Bonuses::Bonus* bonus);
  // Takes reduceCDFactor of the cooldown off for good.
  void ReduceCooldown();

  ::Vantor::Game::Bonuses::Bonus* Bonus() const { return _bonus; }
  float Cooldown() const { return _cooldown; }
  float CurrentCooldown() const { return _currentCooldown; }
  bool BonusActive() const { return _bonusActive; }
  bool Ready() const;
  float Fill() const;
  const std::string& TooltipText() const { return _tooltip; }
  engine::SceneObject* LoopParticles() const { return _loopParticles.Get(); }

  float reduceCDFactor = 0.2f;
  bool isPassiveCDReductionBonus = false;
  int useCount = 0;

 private:
  void OnBonusEvent(const ::Vantor::Game::Bonuses::BonusEvent& event);
  void Unsubscribe();
  void CoolingLook();
  void SetBackground(const engine::Sprite* sprite);
  void SetFill(float fill);
  void SetInteractable(bool interactable);
  void SpawnEffects();
  void ShowLoopEffect(bool shown);
  void PlaySound(const ::Vantor::Common::Audio::AudioData* sound) const;
  engine::Routine RemoveBurst(engine::Ref<engine::SceneObject> burst);

  engine::Ref<engine::ui::Image> _backgroundImage;
  engine::Ref<engine::ui::Image> _image;
  engine::Ref<engine::ui::Button> _button;
  float _cooldown = 0.0f;
  ::Vantor::Game::Bonuses::Bonus* _bonus = nullptr;
  const ::Vantor::Common::Audio::AudioData* _activateSound = nullptr;
  const ::Vantor::Common::Audio::AudioData* _readySound = nullptr;
  const ::Vantor::Common::Audio::AudioData* _deactivateSound = nullptr;
  const engine::Sprite* _normalSprite = nullptr;
  const engine::Sprite* _activeSprite = nullptr;
  const engine::Sprite* _disabledSprite = nullptr;
  const engine::Template* _particles = nullptr;
  const engine::Template* _loopParticlesPrefab = nullptr;
  engine::Ref<engine::SceneObject> _loopParticles;
  std::string _titleKey;
  std::string _descriptionKey;
  std::string _tooltip;
  bool _bonusActive = false;
  float _currentCooldown = 0.0f;
  bool _subscribed = false;
  int _decreaseKey = 0;
};

}  // namespace Level::Bonuses
