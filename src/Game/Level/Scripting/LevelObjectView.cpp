/*
 * Three small components that turn events into something visible. One listens on the shared event
 * bus and copies a level object's state name into a text; the other two react to trigger zones by
 * tag, setting an animator flag or switching renderers. Each looks up what it changes on its own
 * scene object and does nothing when that is absent.
 */
#include "Game/Level/Scripting/LevelObjectView.h"

#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "engine/SceneObject.h"
#include "engine/animation/Animator.h"
#include "engine/content/Registration.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"

namespace Level::Scripting {

using Vantor::Game::LevelObject::LevelObjectEvent;

void LevelObjectView::Describe(engine::TypeDescription<LevelObjectView>& d) { d.Field("levelObject", &LevelObjectView::levelObject); }

// Only subscribes: the text keeps its authored content until the watched object's first state
// change after this.
void LevelObjectView::OnFirstFrame() {
  if (_listening) return;
  Vantor::Common::Events::EventManager::Instance()->AddEventListener<LevelObjectEvent, &LevelObjectView::OnLevelObjectEvent>(this);
  _listening = true;
}

void LevelObjectView::OnDestroyed() {
  if (!_listening) return;
  _listening = false;
  // There may be no bus left at this point, and then there is nothing to unsubscribe from.
  if (auto* bus = Vantor::Common::Events::EventManager::ExistingInstance()) {
    bus->RemoveEventListener<LevelObjectEvent, &LevelObjectView::OnLevelObjectEvent>(this);
  }
}

void LevelObjectView::OnLevelObjectEvent(const LevelObjectEvent& event) {
  Vantor::Game::LevelObject::LevelObject* watched = levelObject.Get();
  // An empty reference is ruled out first, so that it can't match an event that has no target
  // either.
  if (!watched || event.Target() != watched || event.EventSubtype() != Vantor::Game::LevelObject::LevelObjectEventType::StateChanged) return;
  if (auto* text = GetSceneObject().GetComponent<engine::ui::Text>()) text->SetText(watched->CurrentStateName());
}

void SwimComponent::Describe(engine::TypeDescription<SwimComponent>& d) { d.Field("waterTag", &SwimComponent::waterTag); }

void SwimComponent::OnTriggerEnter(engine::Collider2D& other) {
  // The tag must equal waterTag exactly; other triggers leave the flag alone.
  if (other.GetSceneObject().Tag() != waterTag) return;
  if (auto* animator = GetSceneObject().GetComponent<engine::Animator>()) animator->SetBool("Water", true);
}

void SwimComponent::OnTriggerExit(engine::Collider2D& other) {
  if (other.GetSceneObject().Tag() != waterTag) return;
  if (auto* animator = GetSceneObject().GetComponent<engine::Animator>()) animator->SetBool("Water", false);
}

void HeroInvisibility::OnCreated() {
  // Emptied first, so that a second call doesn't list each renderer twice. Renderers added to the
  // hierarchy later are not in the list.
  _renderers.clear();
  for (engine::Renderer* renderer : GetSceneObject().GetComponentsInChildren<engine::Renderer>(true)) _renderers.emplace_back(renderer);
}

void HeroInvisibility::SetRenderersEnabled(bool enabled) {
  // No earlier state is kept: switching on applies to every listed renderer that still exists,
  // including one that was off before.
  for (const auto& renderer : _renderers) {
    if (engine::Behaviour* live = renderer.Get()) live->SetEnabled(enabled);
  }
}

void HeroInvisibility::OnTriggerEnter(engine::Collider2D& other) {
  if (other.GetSceneObject().Tag() == "Invisibility") SetRenderersEnabled(false);
}

void HeroInvisibility::OnTriggerExit(engine::Collider2D& other) {
  if (other.GetSceneObject().Tag() == "Invisibility") SetRenderersEnabled(true);
}

}  // namespace Level::Scripting

ENGINE_REGISTER_COMPONENT(Level::Scripting::LevelObjectView, "LevelObjectView")
ENGINE_REGISTER_COMPONENT(Level::Scripting::SwimComponent, "SwimComponent")
ENGINE_REGISTER_COMPONENT(Level::Scripting::HeroInvisibility, "HeroInvisibility")
