#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/content/TypeDescription.h"

namespace Main {

// The base of every modal screen. One window is current at a time; opening another pushes the
// current one on a stack and hides it, and closing a window reopens the one below. The first window
// opened while none is current hides the scene's backdrop (an IWindowBackdrop component). Windows open and
// close with a 0.1 s scale tween on real time, so they work over a paused level. When any window's
// object is destroyed the stack is emptied (a new scene starts with no open window).
class Window : public engine::Behaviour {
 public:
  // Authored fields: window (the object holding the window's content).
  static void Describe(engine::TypeDescription<Window>& d);

  static Window* CurrentWindow();
  // The hidden windows waiting below the current one, the next to reopen last.
  static std::vector<Window*> WindowsStack();

  // Opens as the top window.
  virtual void Show();
  // Closes and reopens the window below it.
  virtual void Close();
  // The closing animation; with nextFromStack the window below reopens once it is done.
  void AnimatedHide(bool nextFromStack);
  // Shows the content at once, without animation, and marks the animation complete.
  void FakeAnimatedShow();

  bool AnimationComplete() const { return _animationComplete; }
  engine::SceneObject* Content() const { return _window.Get(); }

  void OnDestroyed() override;

 protected:
  void AnimatedShow();

  engine::Ref<engine::SceneObject> _window;
  bool _animationComplete = true;
};

}  // namespace Main
