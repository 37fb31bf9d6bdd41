#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position{};
  TouchPhase phase = TouchPhase::Began;
};

// This frame's input, written by the backend at the start of the frame. Keys are named as the
// backends and input scripts name them: "Escape", "Back", "Space", "Return", "A", "1", "F1", ...
struct InputState {
  Vector2 mousePosition{};  // screen pixels, origin bottom left
  Vector2 mouseScrollDelta{};
  bool buttons[3] = {false, false, false};
  bool buttonsDown[3] = {false, false, false};
  bool buttonsUp[3] = {false, false, false};
  std::set<std::string> keys;
  std::set<std::string> keysDown;
  std::set<std::string> keysUp;
  std::vector<Touch> touches;
  std::string typedText;  // UTF-8 text typed this frame (the keyboard's text entry, not key names)
  bool focused = true;
  bool focusChanged = false;
  bool quitRequested = false;

  // Clears what lasts only one frame.
  void BeginFrame();
  void Press(int button);
  void Release(int button);
  void KeyDown(const std::string& key);
  void KeyUp(const std::string& key);
  void SetFocus(bool focus);
};

// The game's view of the input.
class Input {
 public:
  static Vector2 MousePosition();
  static Vector2 MouseScrollDelta();
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static bool GetKey(const std::string& key);
  static bool GetKeyDown(const std::string& key);
  static bool GetKeyUp(const std::string& key);
  static int TouchCount();
  static Touch GetTouch(int index);
  static bool HasFocus();
  // The text typed this frame, UTF-8.
  static const std::string& TypedText();
};

}  // namespace engine
