/*
 * Turns a list of authored steps into one tween sequence for a component's object. The Describe
 * functions bind the authored fields to the members, and GetTweenSequenceFor walks the steps in
 * order, making at most one tweener per step and placing it after or beside what the sequence
 * already holds. Building changes nothing in the asset, and each successful call creates a new
 * sequence, which is returned unplayed for the caller to start.
 */
#include "Vantor/Game/LevelObject/Components/Tween/StepsScriptableTween.h"

#include "Vantor/Game/LevelObject/Components/Tween/TweenComponent.h"
#include "engine/SceneObject.h"
#include "engine/content/ReadContext.h"
#include "engine/content/Registration.h"
#include "engine/tween/IColorTarget.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/Tweens.h"

namespace Vantor::Game::LevelObject::Components::Tween {

void StepsScriptableTween::Step::Describe(engine::TypeDescription<Step>& d) {
  d.Field("kind", &Step::kind);
  d.Optional("to", &Step::to);
  d.Optional("alpha", &Step::alpha);
  d.Field("duration", &Step::duration);
  d.Optional("ease", &Step::ease);
  d.Optional("withPrevious", &Step::withPrevious);
  d.Check([](const Step& step, const engine::ReadContext& where) {
    // Zero passes the check, so a step may take no time at all; 0 is also the default of the
    // member.
    if (step.duration < 0.0f) where.At("duration").Error("must not be negative");
  });
}

void StepsScriptableTween::Describe(engine::TypeDescription<StepsScriptableTween>& d) {
  d.Field("steps", &StepsScriptableTween::steps);
  d.Optional("realTime", &StepsScriptableTween::realTime);
}

std::shared_ptr<engine::Sequence> StepsScriptableTween::GetTweenSequenceFor(TweenComponent& tweenComponent) const {
  if (steps.empty()) return nullptr;
  engine::SceneObject& object = tweenComponent.GetSceneObject();
  engine::Transform& transform = object.GetTransform();
  // Read once before the loop, so each move is an offset from this one point and not from where
  // the previous move ended. From x = 2, a move by 3 followed by a move by 1 goes to 5 and then to
  // 3.
  const engine::Vector3 start = transform.LocalPosition();
  engine::IColorTarget* colour = object.GetComponent<engine::IColorTarget>();
  std::shared_ptr<engine::Sequence> sequence = engine::Sequence::Create();
  for (const Step& step : steps) {
    std::shared_ptr<engine::Tweener> tween;
    switch (step.kind) {
      case StepKind::Move:
        tween = engine::Tweens::MoveLocal(transform, start + step.to, step.duration);
        break;
      case StepKind::Scale:
        tween = engine::Tweens::Scale(transform, step.to, step.duration);
        break;
      case StepKind::Fade:
        // Without anything coloured to fade, the step is a pause of the same length.
        if (colour) tween = engine::Tweens::Fade(*colour, step.alpha, step.duration);
        break;
      case StepKind::Interval:
        break;
    }
    // Interval steps and fades without a colour target arrive here with no tweener. As a following
    // step they add their duration as a pause; with withPrevious set they add nothing, so a 2
    // second interval marked that way does not lengthen the sequence.
    if (!tween) {
      if (!step.withPrevious) sequence->AppendInterval(step.duration);
      continue;
    }
    tween->SetEase(step.ease);
    if (step.withPrevious) {
      sequence->Join(tween);
    } else {
      sequence->Append(tween);
    }
  }
  if (realTime) sequence->SetUpdate(true);
  return sequence;
}

}  // namespace Vantor::Game::LevelObject::Components::Tween

ENGINE_REGISTER_ENUM(Vantor::Game::LevelObject::Components::Tween::StepsScriptableTween::StepKind, "StepsScriptableTween.StepKind",
                     {{"Move", Vantor::Game::LevelObject::Components::Tween::StepsScriptableTween::StepKind::Move},
                      {"Scale", Vantor::Game::LevelObject::Components::Tween::StepsScriptableTween::StepKind::Scale},
                      {"Fade", Vantor::Game::LevelObject::Components::Tween::StepsScriptableTween::StepKind::Fade},
                      {"Interval", Vantor::Game::LevelObject::Components::Tween::StepsScriptableTween::StepKind::Interval}})
ENGINE_REGISTER_RECORD(Vantor::Game::LevelObject::Components::Tween::StepsScriptableTween::Step, "StepsScriptableTween.Step")
ENGINE_REGISTER_ASSET(Vantor::Game::LevelObject::Components::Tween::StepsScriptableTween, "StepsScriptableTween")
