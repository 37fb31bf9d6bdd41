/*
 * Wraps another backend and records the input it delivers as script steps. PollInput lets the
 * inner backend fill the input state, then adds a step for each change, stamped with the frame
 * number and with positions scaled to the script's size. Text turns the steps into JSON together
 * with the seed and the last frame polled, and Save writes that to a file.
 */
#include "engine/backend/headless/InputRecorder.h"

#include <nlohmann/json.hpp>

#include "engine/Files.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

const char* InputRecorderPhaseName(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::Began:
      return "Began";
    case TouchPhase::Moved:
      return "Moved";
    case TouchPhase::Stationary:
      return "Stationary";
    case TouchPhase::Ended:
      return "Ended";
    case TouchPhase::Canceled:
      return "Canceled";
  }
  return "Began";
}

}  // namespace

// Scales each axis separately, so the middle of the screen becomes the middle of the script's area
// whatever the window's size. Without a valid screen size the position is passed on as it is,
// which avoids a division by zero.
Vector2 InputRecorder::ToScript(Vector2 position) const {
  const int width = Screen::Width();
  const int height = Screen::Height();
  if (width <= 0 || height <= 0) return position;
  return {position.x * static_cast<float>(ScriptWidth) / static_cast<float>(width),
          position.y * static_cast<float>(ScriptHeight) / static_cast<float>(height)};
}

void InputRecorder::PollInput(InputState& input, long long frame) {
  _inner.PollInput(input, frame);
  _frames = frame;
  InputScript::Step step;
  step.frame = frame;
  // Each call stores a copy of the shared `step`, so fields set for an earlier action stay in
  // later ones: a key step may still carry the pointer's position. Text writes just the fields
  // that belong to the action.
  auto add = [&](const std::string& action) {
    InputScript::Step copy = step;
    copy.action = action;
    _script.Add(std::move(copy));
  };
  // The pointer moves first, so that a press of the same frame happens where it is now.
  const Vector2 position = ToScript(input.mousePosition);
  // The first poll records the position, later ones only a change. Scaled positions are compared,
  // so resizing the screen under a still pointer can record a move too.
  if (!_lastPosition || !(position.x == _lastPosition->x && position.y == _lastPosition->y)) {
    step.position = position;
    add("move");
    _lastPosition = position;
  }
  for (int button = 0; button < 3; ++button) {
    step.button = button;
    // The press goes before the release, so a click that begins and ends within one frame keeps
    // that order.
    if (input.buttonsDown[button]) add("press");
    if (input.buttonsUp[button]) add("release");
  }
  for (const std::string& key : input.keysDown) {
    step.key = key;
    add("keyDown");
  }
  for (const std::string& key : input.keysUp) {
    step.key = key;
    add("keyUp");
  }
  if (!input.typedText.empty()) {
    step.key = input.typedText;
    add("text");
  }
  // Touches are recorded on every frame they are present, Stationary ones included, unlike the
  // pointer.
  for (const Touch& touch : input.touches) {
    step.touchId = touch.fingerId;
    step.touchPhase = InputRecorderPhaseName(touch.phase);
    step.position = ToScript(touch.position);
    add("touch");
  }
  if (input.focusChanged) {
    step.flag = input.focused;
    add("focus");
  }
}

double InputRecorder::FrameSeconds() {
  // The real backend keeps its own clock; the game advances as a headless run would.
  _inner.FrameSeconds();
  return _frameSeconds;
}

std::string InputRecorder::Text() const {
  nlohmann::json steps = nlohmann::json::array();
  for (const InputScript::Step& s : _script.Steps()) {
    // An entry holds the frame and one key named after the action: button 0 pressed on frame 12
    // becomes {"frame": 12, "press": 0}.
    nlohmann::json entry = {{"frame", s.frame}};
    if (s.action == "move") {
      entry["move"] = {s.position.x, s.position.y};
    } else if (s.action == "press" || s.action == "release") {
      entry[s.action] = s.button;
    } else if (s.action == "keyDown" || s.action == "keyUp" || s.action == "text") {
      entry[s.action] = s.key;
    } else if (s.action == "touch") {
      entry["touch"] = {{"id", s.touchId}, {"phase", s.touchPhase}, {"position", {s.position.x, s.position.y}}};
    } else if (s.action == "focus") {
      entry["focus"] = s.flag;
    }
    steps.push_back(std::move(entry));
  }
  nlohmann::json recording = {{"seed", _seed}, {"frames", _frames}, {"steps", std::move(steps)}};
  // One step a line: a replay attached to a bug report stays readable.
  std::string text = "{\"seed\": " + std::to_string(_seed) + ", \"frames\": " + std::to_string(_frames) + ", \"steps\": [";
  const nlohmann::json& list = recording["steps"];
  for (std::size_t i = 0; i < list.size(); ++i) {
    text += i == 0 ? "\n  " : ",\n  ";
    // With `replace`, typed text that is not valid UTF-8 gets replacement characters; the default
    // handler would throw and lose the recording.
    text += list[i].dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
  text += "\n]}\n";
  return text;
}

bool InputRecorder::Save(const std::filesystem::path& file, std::string& error) const {
  Files::Result written = Files::WriteAtomic(file, Text());
  // `error` is written on failure only, so callers should go by the returned value.
  if (!written) error = written.error;
  return written.ok;
}

}  // namespace engine
