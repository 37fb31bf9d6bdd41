/*
 * Turns the JSON text of an input script into steps sorted by frame, and plays them into an
 * InputState frame by frame. Load reads a file and hands its text to Parse, which checks the
 * entries, gathers the errors and passes the steps to Add. Add keeps the order by frame that Apply
 * searches and LastFrame reads. Apply stores nothing between calls: it finds what the previous
 * frame still owes by looking one frame back, so it must be called for each frame in turn.
 */
#include "engine/backend/headless/InputScript.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/Files.h"
#include "engine/Input.h"
#include "engine/content/JsonParser.h"

namespace engine {
namespace {
using nlohmann::json;

// A coordinate must fit a float: converting a larger double is undefined.
bool InputScriptCoordinate(const json& value, float& out) {
  if (!value.is_number()) return false;
  const double number = value.get<double>();
  // Written as a negated range so that a NaN, for which both comparisons are false, is refused
  // too.
  if (!(number >= -1e9 && number <= 1e9)) return false;
  out = static_cast<float>(number);
  return true;
}

// When the second number is bad, out.x is already written; Parse then reports an error and returns
// no script, so the half-read vector goes nowhere.
bool ReadVector(const json& value, Vector2& out) {
  return value.is_array() && value.size() == 2 && InputScriptCoordinate(value[0], out.x) &&
         InputScriptCoordinate(value[1], out.y);
}

// Frames count from 1; a number past 2^53 is no frame a run reaches.
bool InputScriptFrame(const json& value) {
  // Only unsigned values can pass 2^53, so that limit is tested here; -5 reaches the signed test
  // below and fails, and 3.0 is stored as a float and fails both.
  if (value.is_number_unsigned()) return value.get<std::uint64_t>() >= 1 && value.get<std::uint64_t>() <= (1ULL << 53);
  return value.is_number_integer() && value.get<std::int64_t>() >= 1;
}

// Parse checks names against this set because PhaseOf cannot report an unknown one. A phase added
// here must be added to PhaseOf too, or it would play as Began.
const std::set<std::string> kPhases = {"Began", "Moved", "Stationary", "Ended", "Canceled"};

// Any other text gives Began, including the empty touchPhase of a Step that was built in code and
// added without Parse.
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
  JsonParser::Outcome parsed = JsonParser::Parse(text);
  if (parsed.failure) {
    errors.push_back(source + ":" + std::to_string(parsed.failure->line) + ":" + std::to_string(parsed.failure->column) +
                     ": not valid JSON: " + parsed.failure->message);
    return std::nullopt;
  }
  json root = std::move(*parsed.value);
  // The caller's list may already hold errors from elsewhere, so success is judged by whether it
  // grew: 2 before and 2 after is a good script.
  size_t before = errors.size();
  InputScript script;
  if (root.is_object() && root.contains("steps")) {
    if (const auto seed = root.find("seed"); seed != root.end()) {
      // The range is tested before the cast, because 4294967296 would otherwise wrap round to seed
      // 0.
      if (seed->is_number_unsigned() && seed->get<std::uint64_t>() <= UINT32_MAX) {
        script._seed = static_cast<std::uint32_t>(seed->get<std::uint64_t>());
      } else {
        errors.push_back(source + "#/seed: the seed is a whole number from 0 to " + std::to_string(UINT32_MAX));
      }
    }
    if (const auto frames = root.find("frames"); frames != root.end()) {
      // InputScriptFrame starts at 1, so a length of 0 is let in separately. Without "frames" the
      // member stays at -1, which tells "not given" from a recording of no frames.
      if (InputScriptFrame(*frames) || (frames->is_number_integer() && frames->get<std::int64_t>() == 0)) {
        script._recordedFrames = frames->get<long long>();
      } else {
        errors.push_back(source + "#/frames: the number of frames is a whole number from 0");
      }
    }
    // From here on both forms are alike: root is the list itself. An object without "steps" stays
    // an object and is refused just below.
    json steps = std::move(root["steps"]);
    root = std::move(steps);
  }
  if (!root.is_array()) {
    errors.push_back(source + "#: an input script is a list of steps");
    return std::nullopt;
  }
  for (size_t i = 0; i < root.size(); ++i) {
    const json& entry = root[i];
    std::string where = source + "#/" + std::to_string(i);
    // Only records the error; the loop goes on, so that one call reports the faults of all the
    // steps.
    auto fail = [&](const std::string& why) { errors.push_back(where + ": " + why); };
    if (!entry.is_object()) {
      fail("a step is an object");
      continue;
    }
    if (!entry.contains("frame") || !InputScriptFrame(entry["frame"])) {
      fail("\"frame\" must be a whole number from 1");
      continue;
    }
    Step step;
    step.frame = entry["frame"].get<long long>();
    int actions = 0;
    // Unknown actions count as well, so a misspelt one gives a single error. {"frame": 3} ends
    // with 0 actions, and a step with both "move" and "press" ends with 2; both are refused after
    // the loop.
    for (const auto& [key, value] : entry.items()) {
      if (key == "frame") continue;
      ++actions;
      step.action = key;
      if (key == "move" || key == "click") {
        if (!ReadVector(value, step.position)) fail("\"" + key + "\" takes [x, y]");
      } else if (key == "press" || key == "release") {
        if (!value.is_number_integer() || value.get<long long>() < 0 || value.get<long long>() > 2) {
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
        // The order of the tests matters: indexing a const JSON object with a key it lacks is
        // undefined, so contains comes before each lookup.
        if (!value.is_object() || !value.contains("id") || !value["id"].is_number_integer() ||
            !value.contains("position") || !ReadVector(value["position"], step.position)) {
          fail("\"touch\" takes {\"id\": n, \"phase\": name, \"position\": [x, y]}");
        } else {
          step.touchId = value["id"].get<int>();
          const auto phase = value.find("phase");
          if (phase != value.end() && !phase->is_string()) {
            fail("\"touch\" takes the phase as a name");
          } else {
            // A touch without a phase counts as Began.
            step.touchPhase = phase == value.end() ? std::string("Began") : phase->get<std::string>();
            if (!kPhases.count(step.touchPhase)) fail("unknown touch phase \"" + step.touchPhase + "\"");
          }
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
    // A faulty step is added too, which does no harm: the whole script is dropped below once the
    // errors have grown.
    script.Add(step);
  }
  if (errors.size() != before) return std::nullopt;
  return script;
}

// The path serves as the source name, so the errors from Parse begin with the file.
std::optional<InputScript> InputScript::Load(const std::filesystem::path& file, std::vector<std::string>& errors) {
  Files::ReadResult read = Files::Read(file, MaxBytes);
  if (!read.bytes) {
    errors.push_back(read.error);
    return std::nullopt;
  }
  return Parse(*read.bytes, file.string(), errors);
}

// The step goes behind those of the same frame, so steps of one frame run in the order they were
// added. With frames 1, 3, 3, 5, a new step for frame 3 lands at index 3, just before the 5.
void InputScript::Add(Step step) {
  auto at = std::upper_bound(_steps.begin(), _steps.end(), step.frame,
                             [](long long frame, const Step& s) { return frame < s.frame; });
  _steps.insert(at, std::move(step));
}

void InputScript::Apply(InputState& input, long long frame) const {
  // The steps are sorted by frame: only those of this frame and the one before matter, found by
  // search so that a long replay costs the same per frame as a short one.
  auto first = std::lower_bound(_steps.begin(), _steps.end(), frame - 1,
                                [](const Step& s, long long f) { return s.frame < f; });
  auto last = std::upper_bound(first, _steps.end(), frame, [](long long f, const Step& s) { return f < s.frame; });
  for (auto it = first; it != last; ++it) {
    const Step& s = *it;
    // Steps of the previous frame come first in the range, so what they owe happens before this
    // frame's own steps. With clicks in frames 5 and 6, frame 6 releases button 0 and then presses
    // it again.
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
      // A finger already in the list is updated in place, so a step does not add a second entry
      // for it.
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

// One past the last step, because a click or key there is released a frame later: a last step in
// frame 5 gives 6.
long long InputScript::LastFrame() const { return _steps.empty() ? 0 : _steps.back().frame + 1; }

// Apply must have run for `frame` - 1 and, if that frame had a click or key, for `frame` too.
// Dropping before 6 ahead of Apply(6) would lose the release of a click in frame 5.
void InputScript::DropBefore(long long frame) {
  std::erase_if(_steps, [frame](const Step& s) { return s.frame < frame; });
}

}  // namespace engine
