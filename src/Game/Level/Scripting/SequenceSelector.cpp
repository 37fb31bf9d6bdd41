/*
 * Holds five small independent behaviours, four of which drive the animator on their own object
 * and one of which deactivates its object. Those with an animator look it up at the moment of use
 * and do without it when there is none. Roll is also registered by name.
 */
#include "Game/Level/Scripting/SequenceSelector.h"

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Methods.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/animation/Animator.h"
#include "engine/content/Registration.h"

namespace Level::Scripting {

void SequenceSelector::Describe(engine::TypeDescription<SequenceSelector>& d) { d.Field("direction", &SequenceSelector::direction); }

void SequenceSelector::OnFirstFrame() {
  // Only reported: the value still reaches the animator unchanged.
  if (direction < 1 || direction > 8) engine::Log::Error("Incorrect animation direction on " + GetSceneObject().Name());
  if (auto* animator = GetSceneObject().GetComponent<engine::Animator>()) animator->SetFloat("Direction", static_cast<float>(direction));
}

void AnimationSetter::OnCreated() {
  // The upper bound is exclusive, so the result is 1 or 2.
  id = engine::Random::Range(1, 3);
  auto* animator = GetSceneObject().GetComponent<engine::Animator>();
  if (!animator) return;
  animator->SetInteger("Animation", id);
  // Replays the state the animator is already in, on layer 0, from a normalised time between 0 and
  // 0.5.
  animator->Play(animator->GetCurrentAnimatorStateInfo(0).nameHash, 0, engine::Random::Range(0.0f, 0.5f));
}

void DeveloperObject::OnCreated() { GetSceneObject().SetActive(false); }

void FortEpic::OnFrame() {
  if (!engine::Input::GetKeyDown("A")) return;
  if (auto* animator = GetSceneObject().GetComponent<engine::Animator>()) animator->Play("riddle done");
}

void RollingButtons::Roll() {
  if (auto* animator = GetSceneObject().GetComponent<engine::Animator>()) animator->SetFloat("Move", isShowed ? -1.0f : 1.0f);
  // Flips even without an animator, so the flag follows the calls and not the animation. From
  // hidden, two calls send 1, then -1.
  isShowed = !isShowed;
}

}  // namespace Level::Scripting

ENGINE_REGISTER_COMPONENT(Level::Scripting::SequenceSelector, "SequenceSelector")
ENGINE_REGISTER_COMPONENT(Level::Scripting::AnimationSetter, "AnimationSetter")
ENGINE_REGISTER_COMPONENT(Level::Scripting::DeveloperObject, "DeveloperObject")
ENGINE_REGISTER_COMPONENT(Level::Scripting::FortEpic, "FortEpic")
ENGINE_REGISTER_COMPONENT(Level::Scripting::RollingButtons, "RollingButtons")
ENGINE_REGISTER_METHOD(Level::Scripting::RollingButtons, "Roll", &Level::Scripting::RollingButtons::Roll)
