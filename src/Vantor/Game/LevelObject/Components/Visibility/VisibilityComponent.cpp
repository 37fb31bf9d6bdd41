/*
 * Works out whether an object can be seen from the areas that cover it. Areas are added and
 * removed from outside, and both paths end in Refresh, which recomputes the result from the whole
 * list and sends an event only when it changes. The list holds weak references, so an area may be
 * destroyed while still listed.
 */
#include "Vantor/Game/LevelObject/Components/Visibility/VisibilityComponent.h"

#include <algorithm>

#include "Vantor/Game/LevelObject/Components/Visibility/VisibilityComponentEvent.h"
#include "Vantor/Game/LevelObject/Components/VisibilityArea/VisibilityAreaComponent.h"
#include "engine/content/Registration.h"

namespace Vantor::Game::LevelObject::Components::Visibility {

void VisibilityComponent::Describe(engine::TypeDescription<VisibilityComponent>& d) { d.Base<BaseComponent>(); }

void VisibilityComponent::AddArea(AreaComponent& area) {
  const bool known = std::any_of(_visibilityAreas.begin(), _visibilityAreas.end(),
                                 [&area](const engine::Ref<AreaComponent>& entry) { return entry.Get() == &area; });
  // An area is listed once however often it is added, so a single RemoveArea is enough to drop it.
  // Refresh runs even for a known area and so picks up its present effect.
  if (!known) _visibilityAreas.emplace_back(&area);
  Refresh();
}

void VisibilityComponent::RemoveArea(AreaComponent& area) {
  std::erase_if(_visibilityAreas, [&area](const engine::Ref<AreaComponent>& entry) { return entry.Get() == &area; });
  Refresh();
}

// Skips dead references itself, since they stay in the list until the next Refresh prunes it.
size_t VisibilityComponent::AreaCount() const {
  return static_cast<size_t>(std::count_if(_visibilityAreas.begin(), _visibilityAreas.end(),
                                           [](const engine::Ref<AreaComponent>& entry) { return static_cast<bool>(entry); }));
}

void VisibilityComponent::Refresh() {
  // Without a current state the list still changes, but visibility stays as it was and no event is
  // sent.
  if (!CurrentState()) return;
  // An area gone without removing itself no longer covers anything.
  std::erase_if(_visibilityAreas, [](const engine::Ref<AreaComponent>& entry) { return !entry; });
  // The empty test is needed because any_of is false for an empty list. Two hiding areas and one
  // showing area give visible; once the showing one is removed, the object is hidden. The pruning
  // above must come first, as entry.Get() is dereferenced here.
  const bool visible = _visibilityAreas.empty() ||
                       std::any_of(_visibilityAreas.begin(), _visibilityAreas.end(), [](const engine::Ref<AreaComponent>& entry) {
                         return entry.Get()->VisibilityAreaEffect() == VisibilityArea::VisibilityAreaEffect::Show;
                       });
  if (visible == _visible) return;
  // Stored before the event goes out, so listeners that call Visible() read the new value.
  _visible = visible;
  ::Vantor::Common::Events::EventManager::Instance()->DispatchEvent(
      VisibilityComponentEvent(visible ? VisibilityComponentEventType::Visible : VisibilityComponentEventType::Hidden, this));
}

}  // namespace Vantor::Game::LevelObject::Components::Visibility

ENGINE_REGISTER_ENUM(Vantor::Game::LevelObject::Components::Visibility::VisibilityComponentStateType, "VisibilityComponentStateType",
                     {{"HiddenIfFullyInInvisibleAreas",
                       Vantor::Game::LevelObject::Components::Visibility::VisibilityComponentStateType::HiddenIfFullyInInvisibleAreas}})
ENGINE_REGISTER_RECORD(Vantor::Game::LevelObject::Components::Visibility::VisibilityComponentState, "VisibilityComponentState")
ENGINE_REGISTER_COMPONENT(Vantor::Game::LevelObject::Components::Visibility::VisibilityComponent, "VisibilityComponent")
