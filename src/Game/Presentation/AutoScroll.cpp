/*
 * Moves a scroll view from top to bottom in the Scrolling() routine, which OnFirstFrame() starts
 * once the view is found and set to the top. PauseScroll() starts a second routine, and the two
 * share only isPaused and isStoped. Scrolling() ends at the bottom and sets isStoped, which is
 * what lets Pause() start it anew.
 */
#include "Game/Presentation/AutoScroll.h"

#include <string>

#include "engine/Log.h"
#include "engine/Methods.h"
#include "engine/SceneObject.h"
#include "engine/Waits.h"
#include "engine/content/Registration.h"
#include "engine/ui/ScrollRect.h"

namespace Presentation {

void AutoScroll::Describe(engine::TypeDescription<AutoScroll>& d) { d.Optional("speed", &AutoScroll::speed); }

void AutoScroll::OnFirstFrame() {
  scrollRect = engine::Ref<engine::ui::ScrollRect>(GetSceneObject().GetComponent<engine::ui::ScrollRect>());
  engine::ui::ScrollRect* view = scrollRect.Get();
  if (!view) {
    engine::Log::Warning("AutoScroll on \"" + GetSceneObject().Name() + "\" has no scroll view to scroll");
    return;
  }
  view->SetNormalizedPosition({0.0f, 1.0f});
  StartRoutine(Scrolling());
  const engine::Vector2 at = view->NormalizedPosition();
  engine::Log::Message("AutoScroll \"" + GetSceneObject().Name() + "\" starts at " + std::to_string(at.x) + ", " +
                       std::to_string(at.y));
}

engine::Routine AutoScroll::Scrolling() {
  while (true) {
    engine::ui::ScrollRect* view = scrollRect.Get();
    if (!view) co_return;
    if (view->VerticalNormalizedPosition() <= 0.0f) {
      isStoped = true;
      co_return;
    }
    if (isPaused) {
      co_await engine::RealSeconds(kPauseSeconds);
      continue;
    }
    co_await engine::FixedStep();
    // The view is looked up again because it may have been destroyed during the wait.
    view = scrollRect.Get();
    if (!view) co_return;
    const engine::Vector2 at = view->NormalizedPosition();
    // At speed 0.4 a step is 0.002, so the whole way takes about 500 steps.
    view->SetNormalizedPosition({at.x, at.y - speed * 0.005f});
  }
}

void AutoScroll::PauseScroll() { StartRoutine(Pause()); }

engine::Routine AutoScroll::Pause() {
  isPaused = true;
  co_await engine::RealSeconds(kPauseSeconds);
  isPaused = false;
  engine::ui::ScrollRect* view = scrollRect.Get();
  // While Scrolling() still runs it goes on by itself; a second one beside it would double the
  // speed.
  if (isStoped && view && view->VerticalNormalizedPosition() > 0.0f) {
    isStoped = false;
    StartRoutine(Scrolling());
  }
}

}  // namespace Presentation

ENGINE_REGISTER_COMPONENT(Presentation::AutoScroll, "AutoScroll")
ENGINE_REGISTER_METHOD(Presentation::AutoScroll, "PauseScroll", &Presentation::AutoScroll::PauseScroll)
