/*
 * Turns a JSON list of steps into input, frame by frame. Parse() checks the steps and collects the
 * errors, Add() keeps them sorted by frame, and Apply() writes those of one frame into the
 * InputState. Clicks and key presses also act on the following frame, when Apply() releases them.
 * Apply() therefore has to be called for each frame in turn, and LastFrame() and DropBefore() have
 * to be read with that extra frame in mind.
 */
#include "engine/backend/headless/InputScript.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/Files.h"
#include "engine/Input.h"

namespace engine {
namespace {
using nlohmann::json;

// Writes out only when the value is exactly two numbers; otherwise out is left alone.
bool ReadVector(const json& value, Vector2& out) {
  if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) return false;
  out = {value[0].get<float>(), value[1].get<float>()};
  return true;
}

// Parse() checks phase names against this set because PhaseOf() turns a name it does not know into
// Began. A new phase has to be added in both places.
const std::set<std::string> kPhases = {"Began", "Moved", "Stationary", "Ended", "Canceled"};

TouchPhase PhaseOf(const std::string& name) {
  if (name == "Moved") return TouchPhase::Moved;
  if (name == "Stationary") return TouchPhase::Stationary;
  if (name == "Ended") return TouchPhase::Ended;
  if (name == "Canceled") return TouchPhase::Canceled;
  return TouchPhase::Began;
}
}  // namespace

std::optional<InputScript> InputScript::Parse(const std::string& text, const std::string& source,
                                              std::vector<std::string>& errors) {
  // The flags turn exceptions off, so bad text gives a discarded value, and let the script contain
  // comments.
  json root = json::parse(text, nullptr, false, true);
  if (root.is_discarded()) {
    errors.push_back(source + ": not valid JSON");
    return std::nullopt;
  }
  // The list may also be wrapped in an object, as {"steps": [...]}.
  if (root.is_object() && root.contains("steps")) root = root["steps"];
  if (!root.is_array()) {
    errors.push_back(source + "#: an input script is a list of steps");
    return std::nullopt;
  }
  // The caller's list may already hold errors from elsewhere, so success is judged by whether it
  // grew, not by whether it is empty.
  size_t before = errors.size();
  InputScript script;
  for (size_t i = 0; i < root.size(); ++i) {
    const json& entry = root[i];
    // The third step of a.json is reported as a.json#/2, since JSON pointers count from 0.
    std::string where = source + "#/" + std::to_string(i);
    auto fail = [&](const std::string& why) { errors.push_back(where + ": " + why); };
    if (!entry.is_object()) {
      fail("a step is an object");
      continue;
    }
    if (!entry.contains("frame") || !entry["frame"].is_number_integer() || entry["frame"].get<long long>() < 1) {
      fail("\"frame\" must be a whole number from 1");
      continue;
    }
    Step step;
    step.frame = entry["frame"].get<long long>();
    int actions = 0;
    for (const auto& [key, value] : entry.items()) {
      if (key == "frame") continue;
      // Counts each key besides "frame", unknown ones too: {"frame": 3, "press": 0, "key": "A"}
      // gives 2 and is refused below, as is a step with a frame alone, which gives 0.
      ++actions;
      step.action = key;
      if (key == "move" || key == "click") {
        if (!ReadVector(value, step.position)) fail("\"" + key + "\" takes [x, y]");
      } else if (key == "press" || key == "release") {
        if (!value.is_number_integer() || value.get<int>() < 0 || value.get<int>() > 2) {
          fail("\"" + key + "\" takes a button 0, 1 or 2");
        } else {
          step.button = value.get<int>();
        }
      } else if (key == "key" || key == "keyDown" || key == "keyUp") {
        if (!value.is_string() || value.get<std::string>().empty()) {
          fail("\"" + key + "\" takes a key name");
        } else {
          step.key = value.get<std::string>();
        }
      } else if (key == "text") {
        if (!value.is_string()) {
          fail("\"text\" takes the typed text as a string");
        } else {
          step.key = value.get<std::string>();
        }
      } else if (key == "touch") {
        if (!value.is_object() || !value.contains("id") || !value["id"].is_number_integer() ||
            !value.contains("position") || !ReadVector(value["position"], step.position)) {
          fail("\"touch\" takes {\"id\": n, \"phase\": name, \"position\": [x, y]}");
        } else {
          step.touchId = value["id"].get<int>();
          // A touch without a phase is a Began.
          step.touchPhase = value.value("phase", std::string("Began"));
          if (!kPhases.count(step.touchPhase)) fail("unknown touch phase \"" + step.touchPhase + "\"");
        }
      } else if (key == "focus" || key == "quit") {
        if (!value.is_boolean()) {
          fail("\"" + key + "\" takes true or false");
        } else {
          step.flag = value.get<bool>();
        }
      } else {
        fail("unknown action \"" + key + "\"");
      }
    }
    if (actions != 1) fail("a step has exactly one action besides \"frame\"");
    // A step with a bad value is added as well; that does no harm because one error discards the
    // whole script, and going on lets a single run report the errors of later steps.
    script.Add(step);
  }
  if (errors.size() != before) return std::nullopt;
  return script;
}

std::optional<InputScript> InputScript::Load(const std::filesystem::path& file, std::vector<std::string>& errors) {
  auto text = Files::ReadAll(file);
  if (!text) {
    errors.push_back(file.string() + ": cannot be read");
    return std::nullopt;
  }
  return Parse(*text, file.string(), errors);
}

void InputScript::Add(Step step) {
  // upper_bound puts a step after those of the same frame, so they run in the order they were
  // added: adding another 3 to frames 3, 5 gives 3, 3, 5 with the new one second. Apply() and
  // LastFrame() rely on the sorting.
  auto at = std::upper_bound(_steps.begin(), _steps.end(), step.frame,
                             [](long long frame, const Step& s) { return frame < s.frame; });
  _steps.insert(at, std::move(step));
}

void InputScript::Apply(InputState& input, long long frame) const {
  for (const Step& s : _steps) {
    // Steps are sorted, so the previous frame's releases come before this frame's presses. With
    // clicks in frames 5 and 6, frame 6 first releases button 0 and then presses it again; the
    // other way round the second click would be undone at once.
    if (s.frame == frame - 1) {
      // What a click or a key press owes the following frame.
      if (s.action == "click") input.Release(0);
      if (s.action == "key") input.KeyUp(s.key);
    }
    if (s.frame != frame) continue;
    if (s.action == "move") {
      input.mousePosition = s.position;
    } else if (s.action == "click") {
      input.mousePosition = s.position;
      input.Press(0);
    } else if (s.action == "press") {
      input.Press(s.button);
    } else if (s.action == "release") {
      input.Release(s.button);
    } else if (s.action == "key" || s.action == "keyDown") {
      input.KeyDown(s.key);
    } else if (s.action == "keyUp") {
      input.KeyUp(s.key);
    } else if (s.action == "text") {
      input.typedText += s.key;
    } else if (s.action == "touch") {
      // A finger has one entry in the list: a later step with the same id updates it instead of
      // adding a second touch.
      auto it = std::find_if(input.touches.begin(), input.touches.end(),
                             [&](const Touch& t) { return t.fingerId == s.touchId; });
      Touch touch{s.touchId, s.position, PhaseOf(s.touchPhase)};
      if (it == input.touches.end()) {
        input.touches.push_back(touch);
      } else {
        *it = touch;
      }
    } else if (s.action == "focus") {
      input.SetFocus(s.flag);
    } else if (s.action == "quit") {
      input.quitRequested = s.flag;
    }
  }
}

// One past the last step, for the release a click or key may still owe: a last step in frame 9
// gives 10. An empty script gives 0.
long long InputScript::LastFrame() const { return _steps.empty() ? 0 : _steps.back().frame + 1; }

// Before Apply(n), drop nothing later than frame n - 2, that is, pass at most n - 1; DropBefore(6)
// ahead of Apply(6) would lose the release of a click in frame 5.
void InputScript::DropBefore(long long frame) {
  std::erase_if(_steps, [frame](const Step& s) { return s.frame < frame; });
}

}  // namespace engine
