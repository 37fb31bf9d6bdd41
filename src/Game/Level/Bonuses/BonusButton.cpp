/*
 * Runs one bonus button through three phases: cooling, ready and active. OnFrame advances a single
 * time counter, which measures the cooldown or the bonus's duration depending on _bonusActive, and
 * mirrors it in the fill image. Reaching the end of a phase resets the counter, changes the look
 * and dispatches a BonusButtonEvent. The ready phase ends only through Activate, which pays
 * attention to costs, starts the bonus and hands control back to OnFrame. Static Decrease
 * callbacks let other code adjust the counter of the buttons that hold a given bonus.
 */
#include "Game/Level/Bonuses/BonusButton.h"

#include <algorithm>
#include <cctype>

#include "Game/Level/ActivePlayer.h"
#include "Game/Meta/MetaProfile.h"
#include "Game/Level/Bonuses/BonusButtonEvent.h"
#include "Game/Level/KestraLevelConfig.h"
#include "Game/Level/NoResourceEvent.h"
#include "Game/Profile/KestraPlayerProfile.h"
#include "Vantor/Common/Audio/AudioData.h"
#include "Vantor/Common/Audio/AudioManager.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Common/Localization/LocalizationManager.h"
#include "Vantor/Game/Bonuses/Bonus.h"
#include "Vantor/Game/Level/Level.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Waits.h"
#include "engine/World.h"
#include "engine/content/Instantiate.h"
#include "engine/Methods.h"
#include "engine/content/Template.h"
#include "engine/content/Registration.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Level::Bonuses {

using ::Vantor::Common::Events::EventManager;
using ::Vantor::Game::Bonuses::BonusEvent;

engine::Callbacks<float, const ::Vantor::Game::Bonuses::Bonus*> BonusButton::Decrease;

namespace {
// The flag counts as owned only at exactly 1, not at any other nonzero value.
bool BonusButtonOwnsFlag(const char* flag) {
  return Meta::MetaCounter(flag) == 1;
}

// Matches on the lowercased name, so the case used in the bonus's name does not matter. The
// unsigned char parameter matters because tolower is undefined for negative char values.
bool BonusButtonIsTavessa(const ::Vantor::Game::Bonuses::Bonus& bonus) {
  std::string name = bonus.Name();
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name.find("tavessa") != std::string::npos;
}
}  // namespace

void BonusButton::Describe(engine::TypeDescription<BonusButton>& d) {
  d.Optional("backgroundImage", &BonusButton::_backgroundImage);
  d.Optional("image", &BonusButton::_image);
  d.Optional("button", &BonusButton::_button);
  d.Optional("cooldown", &BonusButton::_cooldown);
  d.Field("bonus", &BonusButton::_bonus);
  d.Optional("activateSound", &BonusButton::_activateSound);
  d.Optional("readySound", &BonusButton::_readySound);
  d.Optional("deactivateSound", &BonusButton::_deactivateSound);
  d.Optional("normalSprite", &BonusButton::_normalSprite);
  d.Optional("activeSprite", &BonusButton::_activeSprite);
  d.Optional("disabledSprite", &BonusButton::_disabledSprite);
  d.Optional("particles", &BonusButton::_particles);
  d.Optional("loopParticlesPrefab", &BonusButton::_loopParticlesPrefab);
  d.Optional("titleKey", &BonusButton::_titleKey);
  d.Optional("descriptionKey", &BonusButton::_descriptionKey);
  d.Optional("reduceCDFactor", &BonusButton::reduceCDFactor);
}

void BonusButton::OnCreated() {
  EventManager::Instance()->AddEventListener<BonusEvent, &BonusButton::OnBonusEvent>(this);
  // The lambda holds a raw this in a static list, so Unsubscribe must remove it by its key before
  // the button is gone.
  _decreaseKey = Decrease.Add([this](float time, const ::Vantor::Game::Bonuses::Bonus* bonus) { DecreaseCooldown(time, bonus); });
  _subscribed = true;
  auto* level = ::Vantor::Game::Level::Level::ExistingInstance();
  const auto* config = level ? dynamic_cast<const KestraLevelConfig*>(level->LevelConfig()) : nullptr;
  if (config) {
    const auto& restricted = config->RestrictedBonuses();
    // A bonus the level forbids hides its button, and the tooltip and starting look are left
    // unset.
    if (std::find(restricted.begin(), restricted.end(), _bonus) != restricted.end()) {
      GetSceneObject().SetActive(false);
      return;
    }
  }
  using ::Vantor::Common::Localization::LocalizationManager;
  _tooltip = "<b>" + LocalizationManager::GetString(_titleKey) + "</b>\n" + LocalizationManager::GetString(_descriptionKey);
  // The button opens the level cooling, not ready, so the player waits out one full cooldown
  // first.
  CoolingLook();
  isPassiveCDReductionBonus = BonusButtonOwnsFlag(CD_BONUS);
}

void BonusButton::OnDisabled() { Unsubscribe(); }

void BonusButton::OnDestroyed() { Unsubscribe(); }

// Called from both OnDisabled and OnDestroyed; the flag makes the second call do nothing.
void BonusButton::Unsubscribe() {
  if (!_subscribed) return;
  _subscribed = false;
  if (auto* bus = EventManager::ExistingInstance()) bus->RemoveEventListener<BonusEvent, &BonusButton::OnBonusEvent>(this);
  Decrease.Remove(_decreaseKey);
}

// The button follows bonus events without acting on them; its phases run on its own clock.
void BonusButton::OnBonusEvent(const BonusEvent&) {}

// Readiness is not stored separately: it is the interactable state of the button widget. Without a
// widget the button is never ready and Activate does nothing.
bool BonusButton::Ready() const {
  const auto* button = _button.Get();
  return button && button->Interactable();
}

float BonusButton::Fill() const {
  const auto* image = _image.Get();
  return image ? image->FillAmount() : 0.0f;
}

void BonusButton::OnFrame() {
  auto* level = ::Vantor::Game::Level::Level::ExistingInstance();
  // A ready button stops here, so its counter stays at 0 until the click.
  if (!level || !level->Started() || level->Paused() || Ready() || !_bonus) return;
  _currentCooldown += engine::Time::DeltaTime();
  if (_bonusActive) {
    // The fill is the elapsed share of the duration: 4 seconds into a 10-second bonus gives 0.4. A
    // duration of 0 or less counts as finished at once, which also avoids dividing by zero.
    const float fill = _bonus->Duration() > 0.0f ? _currentCooldown / _bonus->Duration() : 1.0f;
    SetFill(std::min(fill, 1.0f));
    if (fill < 1.0f) return;
    _bonusActive = false;
    // The same counter now starts measuring the cooldown, so it must restart from 0. Time past the
    // end of the duration is dropped.
    _currentCooldown = 0.0f;
    CoolingLook();
    PlaySound(_deactivateSound);
    EventManager::Instance()->DispatchEvent(BonusButtonEvent(BonusButtonEventType::BonusDeactivated, _bonus));
    ShowLoopEffect(false);
    return;
  }
  // The passive reduction is applied on each frame and leaves _cooldown itself unchanged: a
  // cooldown of 30 is waited out in 27 seconds.
  const float cooldown = isPassiveCDReductionBonus ? _cooldown * PASSIVE_CD_REDUCTION : _cooldown;
  const float fill = cooldown > 0.0f ? _currentCooldown / cooldown : 1.0f;
  SetFill(std::min(fill, 1.0f));
  if (fill < 1.0f) return;
  SetInteractable(true);
  SetBackground(_normalSprite);
  _currentCooldown = 0.0f;
  EventManager::Instance()->DispatchEvent(BonusButtonEvent(BonusButtonEventType::BonusReady, _bonus));
  PlaySound(_readySound);
}

void BonusButton::Activate() {
  if (!Ready() || !_bonus) return;
  // A bonus the stock cannot pay for leaves the button ready: the short resources blink and the
  // no-resources sound plays, and the cooldown does not start.
  if (!_bonus->CostsAvailable()) {
    // Each cost that falls short sends its own event, while costs the stock can cover are passed
    // over.
    for (const auto& cost : _bonus->Costs()) {
      if (cost.IsAvailable()) continue;
      EventManager::Instance()->DispatchEvent(
          NoResourceEvent(NoResourceEventType::NO_RESOURCE, const_cast<::Vantor::Game::Resources::Resource*>(cost.Resource())));
    }
    return;
  }
  // Uses are counted for this kind of bonus alone; for others useCount is not raised here.
  if (BonusButtonIsTavessa(*_bonus)) ++useCount;
  EventManager::Instance()->DispatchEvent(BonusButtonEvent(BonusButtonEventType::BonusActivated, _bonus));
  _bonusActive = true;
  _currentCooldown = 0.0f;
  _bonus->Activate();
  SetBackground(_activeSprite);
  SetFill(0.0f);
  SetInteractable(false);
  SpawnEffects();
  PlaySound(_activateSound);
  // The second counted use hides the button, after the bonus has been activated and the effects
  // and sound started.
  if (useCount > 1) GetSceneObject().SetActive(false);
}

void BonusButton::ResetCD() {
  // Filling the counter to the whole cooldown lets the next counted frame finish the phase through
  // OnFrame, with its usual event and sound. A counter at 0, as on a ready button, is left alone.
  if (!_bonusActive && _currentCooldown != 0.0f) _currentCooldown = _cooldown;
}

void BonusButton::DecreaseCooldown(float time, const ::Vantor::Game::Bonuses::Bonus* bonus) {
  // While the bonus runs the counter measures its duration, so a cooldown change must not touch
  // it.
  if (_bonusActive || bonus != _bonus) return;
  _currentCooldown = std::max(0.0f, _currentCooldown + time);
}

// Repeated calls compound: with a factor of 0.2, a cooldown of 30 becomes 24 and then 19.2.
void BonusButton::ReduceCooldown() { _cooldown -= _cooldown * reduceCDFactor; }

void BonusButton::CoolingLook() {
  SetBackground(_disabledSprite);
  SetFill(0.0f);
  SetInteractable(false);
}

void BonusButton::SetBackground(const engine::Sprite* sprite) {
  if (auto* image = _backgroundImage.Get()) image->SetSprite(sprite);
}

void BonusButton::SetFill(float fill) {
  if (auto* image = _image.Get()) image->SetFillAmount(fill);
}

void BonusButton::SetInteractable(bool interactable) {
  if (auto* button = _button.Get()) button->SetInteractable(interactable);
}

void BonusButton::SpawnEffects() {
  if (_particles) {
    engine::SceneObject* burst = engine::Instantiate(*_particles, &GetSceneObject());
    if (burst) StartRoutine(RemoveBurst(engine::Ref<engine::SceneObject>(burst)));
  }
  // The looping effect is created on the first activation and afterwards only shown and hidden,
  // whereas a new burst is made each time.
  if (!_loopParticles && _loopParticlesPrefab) {
    _loopParticles = engine::Ref<engine::SceneObject>(engine::Instantiate(*_loopParticlesPrefab, &GetSceneObject()));
  }
  ShowLoopEffect(true);
}

void BonusButton::ShowLoopEffect(bool shown) {
  if (auto* loop = _loopParticles.Get()) loop->SetActive(shown);
}

engine::Routine BonusButton::RemoveBurst(engine::Ref<engine::SceneObject> burst) {
  co_await engine::RealSeconds(BurstSeconds);
  // The burst may have been destroyed during the wait, so the Ref is checked again before it is
  // used.
  if (auto* object = burst.Get()) object->GetWorld().Destroy(object);
}

void BonusButton::PlaySound(const ::Vantor::Common::Audio::AudioData* sound) const {
  // Sounds are optional fields, so a missing one leaves a log message and the button carries on.
  if (!sound) {
    engine::Log::Message("Sound is null " + GetSceneObject().Name());
    return;
  }
  if (auto* audio = ::Vantor::Common::Audio::AudioManager::Instance()) audio->PlaySound(nullptr, sound);
}

}  // namespace Level::Bonuses

ENGINE_REGISTER_COMPONENT(Level::Bonuses::BonusButton, "BonusButton")
ENGINE_REGISTER_METHOD(Level::Bonuses::BonusButton, "Activate", &Level::Bonuses::BonusButton::Activate)
