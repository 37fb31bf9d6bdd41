/*
 * Turns pointer events of the level into a glow that fades in and out over several frames. Setup
 * collects the sprite renderers, sets their glow to zero and subscribes to the event bus. Mouse
 * events only choose a direction in _destinationHighlight; OnFrame then moves _currentHighlight
 * that way and writes it to the renderers until it reaches an end. OnDestroyed ends the
 * subscription.
 */
#include "Game/Level/Highlight.h"

#include <algorithm>
#include <string>

#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/Level/Level.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "Vantor/Game/LevelObject/LevelObjectState.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/content/Registration.h"
#include "engine/render/SpriteRenderer.h"

namespace Level {

using ::Vantor::Common::Events::EventManager;
using ::Vantor::Game::Level::LevelMouseEvent;
using ::Vantor::Game::Level::LevelMouseEventType;
using ::Vantor::Game::LevelObject::LevelObject;

void Highlight::Describe(engine::TypeDescription<Highlight>&) {}

void Highlight::OnCreated() { Setup(); }

void Highlight::Setup() {
  GetRenderers();
  // With nothing to light up, _listening stays false, so OnDestroyed has no subscription to
  // remove.
  if (_renderers.empty()) return;
  _currentHighlight = 0.0f;
  ApplyHighlight();
  EventManager::Instance()->AddEventListener<LevelMouseEvent, &Highlight::OnLevelMouseEvent>(this);
  _listening = true;
}

void Highlight::GetRenderers() {
  // Emptied first, so a repeated call does not list a renderer twice.
  _renderers.clear();
  for (engine::SpriteRenderer* renderer : GetSceneObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    _renderers.emplace_back(renderer);
  }
}

void Highlight::OnDestroyed() {
  if (!_listening) return;
  _listening = false;
  if (auto* bus = EventManager::ExistingInstance()) {
    bus->RemoveEventListener<LevelMouseEvent, &Highlight::OnLevelMouseEvent>(this);
  }
}

bool Highlight::NeedsHighlight(const LevelObject* levelObject) const {
  // The bus reports events for other objects too; this one answers only when the target sits on
  // its own scene object.
  if (!levelObject || &levelObject->GetSceneObject() != &GetSceneObject()) return false;
  const auto* state = levelObject->CurrentState();
  return state && !state->Tasks().empty();
}

void Highlight::StartHighlight() { _destinationHighlight = 1; }

void Highlight::StopHighlight() { _destinationHighlight = -1; }

void Highlight::OnLevelMouseEvent(const LevelMouseEvent& event) {
  auto* level = ::Vantor::Game::Level::Level::ExistingInstance();
  if (!level || !level->Started()) return;
  // Targets of another kind become null here, which NeedsHighlight rejects.
  const auto* levelObject = dynamic_cast<const LevelObject*>(event.Target());
  if (event.EventSubtype() == LevelMouseEventType::MouseOver) {
    if (NeedsHighlight(levelObject)) StartHighlight();
  } else if (event.EventSubtype() == LevelMouseEventType::MouseOut) {
    if (_currentHighlight > 0.0f && levelObject && &levelObject->GetSceneObject() == &GetSceneObject()) StopHighlight();
  }
}

void Highlight::OnFrame() {
  if (_destinationHighlight == 0) return;
  // A frame of 0.05 s moves the glow by 0.05, so the full rise to 0.2 takes about four such
  // frames. The clamp lands exactly on the limits that the test below compares with.
  _currentHighlight = std::clamp(_currentHighlight + engine::Time::DeltaTime() * HighlightSpeed *
                                                         static_cast<float>(_destinationHighlight),
                                 0.0f, MaxHighlight);
  ApplyHighlight();
  // Once the glow has reached its end there is nothing more to write each frame.
  if ((_destinationHighlight > 0 && _currentHighlight >= MaxHighlight) ||
      (_destinationHighlight < 0 && _currentHighlight <= 0.0f)) {
    _destinationHighlight = 0;
  }
}

void Highlight::ApplyHighlight() {
  static const std::string name(PropertyName);
  for (const auto& renderer : _renderers) {
    // A renderer destroyed since Setup yields null and is skipped.
    if (engine::SpriteRenderer* sprite = renderer.Get()) sprite->SetFloat(name, _currentHighlight);
  }
}

}  // namespace Level

ENGINE_REGISTER_COMPONENT(Level::Highlight, "Highlight")
