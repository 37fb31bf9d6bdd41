/*
 * Runs the modal windows as one current window and a stack of hidden ones, both static and shared
 * by all Window objects. Show moves the current window onto the stack and hides it with
 * AnimatedHide(false), which leaves the stack alone. Close uses AnimatedHide(true), which takes
 * the next window off the stack when the closing tween is done. Windows are held through Ref and
 * looked up again at each use.
 */
#include "Game/Main/Window.h"

#include <algorithm>

#include "Game/Main/IWindowBackdrop.h"
#include "engine/Transform.h"
#include "engine/Methods.h"
#include "engine/World.h"
#include "engine/content/Registration.h"
#include "engine/tween/Tweens.h"

namespace Main {

namespace {
constexpr float kAnimationTime = 0.1f;

engine::Ref<Window>& WindowCurrent() {
  static engine::Ref<Window> current;
  return current;
}
std::vector<engine::Ref<Window>>& Stack() {
  static std::vector<engine::Ref<Window>> stack;
  return stack;
}
}  // namespace

void Window::Describe(engine::TypeDescription<Window>& d) { d.Optional("window", &Window::_window); }

Window* Window::CurrentWindow() { return WindowCurrent().Get(); }

// Entries whose window no longer exists are left out, so the result can be shorter than the stack.
std::vector<Window*> Window::WindowsStack() {
  std::vector<Window*> windows;
  for (const auto& window : Stack()) {
    if (Window* alive = window.Get()) windows.push_back(alive);
  }
  return windows;
}

void Window::Show() {
  Window* current = CurrentWindow();
  // Showing the window that is already current only replays its opening: it is not pushed below
  // itself, and the backdrops are left alone.
  if (current && current != this) {
    Stack().push_back(engine::Ref<Window>(current));
    current->AnimatedHide(false);
  } else if (!current) {
    for (auto* backdrop : GetSceneObject().GetWorld().FindObjectsOfType<IWindowBackdrop>()) backdrop->Hide();
  }
  WindowCurrent() = engine::Ref<Window>(this);
  AnimatedShow();
}

void Window::Close() { AnimatedHide(true); }

void Window::AnimatedShow() {
  engine::SceneObject* content = _window.Get();
  // With no content there is nothing to animate, so the window counts as fully open at once.
  if (!content) {
    _animationComplete = true;
    return;
  }
  _animationComplete = false;
  // Stops a closing tween that may still be running on this content; its completion would switch
  // off what is being opened here.
  engine::Tweens::Kill(*content);
  content->SetActive(true);
  content->GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
  // The callback holds a Ref instead of this, because the window may be destroyed before the tween
  // ends.
  engine::Ref<Window> self(this);
  auto tween = engine::Tweens::Scale(content->GetTransform(), 1.0f, kAnimationTime);
  tween->SetUpdate(true);
  tween->OnComplete([self] {
    if (Window* window = self.Get()) window->_animationComplete = true;
  });
  tween->Play();
}

void Window::FakeAnimatedShow() {
  if (engine::SceneObject* content = _window.Get()) {
    engine::Tweens::Kill(*content);
    content->SetActive(true);
    content->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
  }
  _animationComplete = true;
}

void Window::AnimatedHide(bool nextFromStack) {
  // Clears the current window first, so that an exhausted stack leaves none current, then pops
  // entries until one still exists. That window is made current here and needs only AnimatedShow;
  // Show would also run the backdrop step or the push.
  auto reopenBelow = [nextFromStack] {
    if (!nextFromStack) return;
    WindowCurrent() = engine::Ref<Window>();
    auto& stack = Stack();
    while (!stack.empty()) {
      engine::Ref<Window> below = stack.back();
      stack.pop_back();
      if (Window* window = below.Get()) {
        WindowCurrent() = below;
        window->AnimatedShow();
        return;
      }
    }
  };
  engine::SceneObject* content = _window.Get();
  if (!content) {
    // Without content there is no tween to wait for, so the window below reopens within this call.
    reopenBelow();
    return;
  }
  engine::Tweens::Kill(*content);
  engine::Ref<engine::SceneObject> hidden(content);
  auto tween = engine::Tweens::Scale(content->GetTransform(), 0.0f, kAnimationTime);
  tween->SetUpdate(true);
  // The window below reopens only after this content is switched off. Until then a closing window
  // still counts as current.
  tween->OnComplete([hidden, reopenBelow] {
    if (engine::SceneObject* object = hidden.Get()) object->SetActive(false);
    reopenBelow();
  });
  tween->Play();
}

void Window::OnDestroyed() {
  Stack().clear();
  WindowCurrent() = engine::Ref<Window>();
}

}  // namespace Main

ENGINE_REGISTER_COMPONENT(Main::Window, "Window")
ENGINE_REGISTER_METHOD(Main::Window, "Show", &Main::Window::Show)
ENGINE_REGISTER_METHOD(Main::Window, "Close", &Main::Window::Close)
