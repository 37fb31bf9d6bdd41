/*
 * Animates the branches of a river in answer to resource events. An event only resets and marks
 * the matching flows; the physics step then advances the marked ones and hands each value to
 * Write, which shows it on the sprite and its children. The flow arrays run parallel to
 * riverResources and are sized on enabling.
 */
#include "Game/Level/Scripting/RiverAnimator.h"

#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/Resources/ResourceValue.h"
#include "Vantor/Game/Resources/Resource.h"
#include "engine/SceneObject.h"
#include "engine/content/Registration.h"
#include "engine/render/SpriteRenderer.h"

namespace Level::Scripting {

using Vantor::Game::Resources::ResourceValueEvent;

void RiverAnimator::Describe(engine::TypeDescription<RiverAnimator>& d) {
  d.Optional("flowSpeed", &RiverAnimator::flowSpeed);
  d.Field("riverResources", &RiverAnimator::riverResources);
}

void RiverAnimator::OnEnabled() {
  // Done before the listening guard, so enabling starts from zero with the arrays as long as
  // riverResources, which the event handler relies on when it indexes them.
  _flows.assign(riverResources.size(), 0.0f);
  _flowing.assign(riverResources.size(), false);
  if (_listening) return;
  Vantor::Common::Events::EventManager::Instance()->AddEventListener<ResourceValueEvent, &RiverAnimator::OnResourceValueEvent>(this);
  _listening = true;
}

void RiverAnimator::OnDisabled() {
  if (_listening) {
    _listening = false;
    if (auto* bus = Vantor::Common::Events::EventManager::ExistingInstance()) {
      bus->RemoveEventListener<ResourceValueEvent, &RiverAnimator::OnResourceValueEvent>(this);
    }
  }
  // Write counts from 1, hence the shift. It also zeroes the stored flow, so the shown and the
  // kept values agree.
  for (size_t i = 0; i < riverResources.size(); ++i) Write(static_cast<int>(i) + 1, 0.0f);
  _flowing.assign(riverResources.size(), false);
}

void RiverAnimator::OnResourceValueEvent(const ResourceValueEvent& event) {
  const auto* value = event.Target();
  if (!value) return;
  for (size_t i = 0; i < riverResources.size(); ++i) {
    // The search goes on after a match, so a resource listed twice starts both its flows.
    if (riverResources[i] != value->Resource()) continue;
    // A new flow starts from 0.
    _flows[i] = 0.0f;
    _flowing[i] = true;
  }
}

void RiverAnimator::OnFixedStep() {
  for (size_t i = 0; i < _flows.size(); ++i) {
    if (!_flowing[i]) continue;
    _flows[i] += flowSpeed;
    Write(static_cast<int>(i) + 1, _flows[i]);
    // With a flowSpeed of 0.3 the values run 0.3, 0.6, 0.9, 1.2 and the flow stops after the
    // fourth step.
    if (_flows[i] >= 1.0f) _flowing[i] = false;  // the last value written may exceed 1
  }
}

void RiverAnimator::Write(int index, float value) {
  if (index >= 1 && index <= static_cast<int>(_flows.size())) _flows[static_cast<size_t>(index - 1)] = value;
  const std::string name = "_Flow" + std::to_string(index);
  if (auto* renderer = GetSceneObject().GetComponent<engine::SpriteRenderer>()) renderer->SetFloat(name, value);
  for (engine::Transform* childTransform : GetSceneObject().GetTransform().Children()) {
    engine::SceneObject* child = &childTransform->GetSceneObject();
    if (child->Name() != "Flow" + std::to_string(index)) continue;
    if (auto* sprite = child->GetComponent<engine::SpriteRenderer>()) {
      engine::Color colour = sprite->GetColor();
      // Alpha is capped at 1, so a last value of 1.2 shows as fully opaque, while the material
      // float receives 1.2 itself.
      colour.a = value < 1.0f ? value : 1.0f;
      sprite->SetColor(colour);
    }
  }
}

}  // namespace Level::Scripting

ENGINE_REGISTER_COMPONENT(Level::Scripting::RiverAnimator, "RiverAnimator")
