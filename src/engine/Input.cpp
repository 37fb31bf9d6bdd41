/*
 * Keeps held buttons and keys together with the presses and releases of the current frame, and
 * answers the game's queries from the current world's state. BeginFrame has to run before the
 * frame's events are applied, because it wipes the one-frame values while held ones stay.
 */
#include "engine/Input.h"

#include "engine/World.h"

namespace engine {
namespace {
const InputState& State() {
  // Stands in when there is no current world, so queries need no null check: nothing is held, and
  // HasFocus gives true, the default.
  static const InputState none;
  World* world = World::Current();
  return world ? world->GetInput() : none;
}
bool ValidButton(int button) { return button >= 0 && button < 3; }
}  // namespace

void InputState::BeginFrame() {
  for (int i = 0; i < 3; ++i) {
    buttonsDown[i] = false;
    buttonsUp[i] = false;
  }
  keysDown.clear();
  keysUp.clear();
  mouseScrollDelta = {};
  typedText.clear();
  focusChanged = false;
  // Ended touches leave; the others stand still until the backend says otherwise.
  std::erase_if(touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& t : touches) t.phase = TouchPhase::Stationary;
}

void InputState::Press(int button) {
  if (!ValidButton(button) || buttons[button]) return;
  buttons[button] = true;
  buttonsDown[button] = true;
}

// Pressing and releasing within one frame leaves both the down and the up flag set while the
// button reads as not held. A release without a press is ignored.
void InputState::Release(int button) {
  if (!ValidButton(button) || !buttons[button]) return;
  buttons[button] = false;
  buttonsUp[button] = true;
}

void InputState::KeyDown(const std::string& key) {
  // insert reports true only for a key not yet held, so a keyboard's auto-repeat does not count as
  // a new press.
  if (keys.insert(key).second) keysDown.insert(key);
}

void InputState::KeyUp(const std::string& key) {
  if (keys.erase(key) > 0) keysUp.insert(key);
}

void InputState::SetFocus(bool focus) {
  // Repeating the current state must not raise focusChanged.
  if (focused == focus) return;
  focused = focus;
  focusChanged = true;
}

Vector2 Input::MousePosition() { return State().mousePosition; }
Vector2 Input::MouseScrollDelta() { return State().mouseScrollDelta; }
bool Input::GetMouseButton(int button) { return ValidButton(button) && State().buttons[button]; }
bool Input::GetMouseButtonDown(int button) { return ValidButton(button) && State().buttonsDown[button]; }
bool Input::GetMouseButtonUp(int button) { return ValidButton(button) && State().buttonsUp[button]; }
bool Input::GetKey(const std::string& key) { return State().keys.count(key) > 0; }
bool Input::GetKeyDown(const std::string& key) { return State().keysDown.count(key) > 0; }
bool Input::GetKeyUp(const std::string& key) { return State().keysUp.count(key) > 0; }
int Input::TouchCount() { return static_cast<int>(State().touches.size()); }
Touch Input::GetTouch(int index) {
  const auto& touches = State().touches;
  // A bad index gives a default Touch, finger 0 in phase Began, which looks like a real one;
  // compare with TouchCount first.
  return index >= 0 && index < static_cast<int>(touches.size()) ? touches[static_cast<size_t>(index)] : Touch{};
}
bool Input::HasFocus() { return State().focused; }
const std::string& Input::TypedText() { return State().typedText; }

}  // namespace engine
