/*
 * Turns the layers and parameters of an animator controller into data that an animator can run.
 * Checker walks the whole tree, reports problems with their place and in the same pass writes the
 * derived fields: name hashes, state and parameter indices, property targets and sorted keys.
 * Build, which is handed its data, and AfterRead, which finds it already read into the members,
 * both go through Checker and differ in how they deliver the problems. Lookups by hash and curve
 * evaluation depend on the derived fields, so that pass has to come first.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <set>
#include <variant>

#include "engine/animation/AnimatedProperties.h"
#include "engine/animation/Animator.h"
#include "engine/content/ReadContext.h"
#include "engine/content/Registration.h"
#include "engine/content/TypeDescription.h"

namespace engine {
namespace {
using PathPart = std::variant<std::string, size_t>;
// The path leads from the controller to the value concerned, with member names and list indices
// mixed, such as "layers", 0, "states", 2, "name".
struct Problem {
  std::vector<PathPart> path;
  std::string message;
};

// Works in place on the caller's vectors, which must outlive it. A problem does not stop the pass:
// a name that cannot be resolved leaves a fallback, such as index -1 or a null target, and the
// rest is still checked.
class Checker {
 public:
  Checker(std::vector<AnimatorLayer>& layers, std::vector<AnimatorParameter>& parameters)
      : _layers(layers), _parameters(parameters) {}

  std::vector<Problem> Run() {
    std::set<std::string> names;
    for (size_t i = 0; i < _parameters.size(); ++i) {
      AnimatorParameter& p = _parameters[i];
      p.hash = Animator::StringToHash(p.name);
      if (!names.insert(p.name).second) Report({"parameters", i, "name"}, "the parameter \"" + p.name + "\" is given twice");
    }
    if (_layers.empty()) Report({"layers"}, "an animator controller needs at least one layer");
    for (size_t l = 0; l < _layers.size(); ++l) CheckLayer(_layers[l], {"layers", l});
    // Returning a member would copy it without the explicit move. The move takes the list out of
    // the checker, so each Checker is meant for one Run.
    return std::move(_problems);
  }

 private:
  void Report(std::vector<PathPart> path, std::string message) { _problems.push_back({std::move(path), std::move(message)}); }

  // The path is taken by value, so the caller's prefix stays unchanged and can be extended again
  // for the next item.
  static std::vector<PathPart> Join(std::vector<PathPart> path, std::initializer_list<PathPart> more) {
    path.insert(path.end(), more);
    return path;
  }

  void CheckLayer(AnimatorLayer& layer, const std::vector<PathPart>& at) {
    if (layer.states.empty()) Report(Join(at, {"states"}), "a layer needs at least one state");
    std::set<std::string> names;
    // All states get their hashes in a loop of their own, because FindState compares hashes and a
    // transition may lead to a state further down the list.
    for (size_t s = 0; s < layer.states.size(); ++s) {
      AnimatorState& state = layer.states[s];
      state.hash = Animator::StringToHash(state.name);
      if (!names.insert(state.name).second)
        Report(Join(at, {"states", s, "name"}), "the state \"" + state.name + "\" is given twice in this layer");
    }
    // An empty or unknown default state falls back to the first one, so the index does not stay at
    // -1, which Animator would use as a position in states.
    layer.defaultIndex = 0;
    if (!layer.defaultState.empty()) {
      layer.defaultIndex = layer.FindState(Animator::StringToHash(layer.defaultState));
      if (layer.defaultIndex < 0) {
        Report(Join(at, {"defaultState"}), "no state \"" + layer.defaultState + "\" in this layer");
        layer.defaultIndex = 0;
      }
    }
    for (size_t s = 0; s < layer.states.size(); ++s) {
      AnimatorState& state = layer.states[s];
      const auto here = Join(at, {"states", s});
      // Zero is allowed; Animator treats such a state as over once some time has passed.
      if (state.length < 0.0f) Report(Join(here, {"length"}), "a length cannot be negative");
      for (size_t e = 0; e < state.events.size(); ++e) {
        const float time = state.events[e].time;
        if (time < 0.0f || time > 1.0f) Report(Join(here, {"events", e, "time"}), "an event's time is normalised: 0 to 1");
        if (state.events[e].function.empty()) Report(Join(here, {"events", e, "function"}), "an event names a method");
      }
      for (size_t c = 0; c < state.properties.size(); ++c) {
        PropertyCurve& curve = state.properties[c];
        // The property has to be registered before this runs. Animator calls through the stored
        // pointer and skips curves where it is null.
        curve.target = AnimatedProperties::Find(curve.property);
        if (!curve.target) Report(Join(here, {"properties", c, "property"}), "no animated property \"" + curve.property + "\"");
        if (curve.keys.empty()) Report(Join(here, {"properties", c, "keys"}), "a property curve needs at least one key");
        // Evaluate needs ascending times. The stable sort keeps keys of equal time in their given
        // order, which decides the direction of a jump: with (1, 5) before (1, 9), the curve runs
        // towards 5 and goes on from 9.
        std::stable_sort(curve.keys.begin(), curve.keys.end(),
                         [](const PropertyCurve::Key& a, const PropertyCurve::Key& b) { return a.time < b.time; });
      }
      for (size_t t = 0; t < state.transitions.size(); ++t)
        CheckTransition(layer, state.transitions[t], Join(here, {"transitions", t}));
    }
    for (size_t t = 0; t < layer.anyStateTransitions.size(); ++t)
      CheckTransition(layer, layer.anyStateTransitions[t], Join(at, {"anyStateTransitions", t}));
  }

  // Resolves the target and the parameters to indices. The target is searched in this layer alone,
  // so a transition cannot lead into another layer.
  void CheckTransition(const AnimatorLayer& layer, AnimatorTransition& transition, const std::vector<PathPart>& at) {
    transition.toIndex = layer.FindState(Animator::StringToHash(transition.to));
    if (transition.toIndex < 0) Report(Join(at, {"to"}), "no state \"" + transition.to + "\" in this layer");
    // With neither, nothing would hold the transition back and the state would be left on its
    // first advance.
    if (transition.conditions.empty() && !transition.hasExitTime)
      Report(at, "a transition without conditions needs an exit time");
    for (size_t c = 0; c < transition.conditions.size(); ++c) {
      AnimatorCondition& condition = transition.conditions[c];
      const auto here = Join(at, {"conditions", c});
      // Cleared first, so that an index from an earlier pass does not survive when the name is no
      // longer found.
      condition.parameterIndex = -1;
      for (size_t p = 0; p < _parameters.size(); ++p) {
        if (_parameters[p].name == condition.parameter) condition.parameterIndex = static_cast<int>(p);
      }
      if (condition.parameterIndex < 0) {
        Report(Join(here, {"parameter"}), "no parameter \"" + condition.parameter + "\"");
        // Without the parameter there is no type to check the mode against.
        continue;
      }
      const AnimatorParameterType type = _parameters[static_cast<size_t>(condition.parameterIndex)].type;
      const bool flag = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
      bool fits = false;
      switch (condition.mode) {
        case AnimatorConditionMode::If:
        case AnimatorConditionMode::IfNot: fits = flag; break;
        case AnimatorConditionMode::Greater:
        case AnimatorConditionMode::Less: fits = !flag; break;
        case AnimatorConditionMode::Equals:
        // Equality is left to ints because Animator compares without a tolerance, which computed
        // floats would seldom meet. Bools and triggers have If and IfNot.
        case AnimatorConditionMode::NotEqual: fits = type == AnimatorParameterType::Int; break;
      }
      if (!fits) Report(Join(here, {"mode"}), "this mode does not fit the parameter \"" + condition.parameter + "\"");
    }
  }

  std::vector<AnimatorLayer>& _layers;
  std::vector<AnimatorParameter>& _parameters;
  std::vector<Problem> _problems;
};
}  // namespace

// The hash is left out here, as are the indices and property targets in the types below, because
// Checker derives them from the names.
void AnimatorParameter::Describe(TypeDescription<AnimatorParameter>& d) {
  d.Field("name", &AnimatorParameter::name);
  d.Field("type", &AnimatorParameter::type);
  d.Optional("defaultFloat", &AnimatorParameter::defaultFloat);
  d.Optional("defaultInt", &AnimatorParameter::defaultInt);
  d.Optional("defaultBool", &AnimatorParameter::defaultBool);
}

void AnimatorCondition::Describe(TypeDescription<AnimatorCondition>& d) {
  d.Field("parameter", &AnimatorCondition::parameter);
  d.Field("mode", &AnimatorCondition::mode);
  d.Optional("threshold", &AnimatorCondition::threshold);
}

void AnimatorTransition::Describe(TypeDescription<AnimatorTransition>& d) {
  d.Field("to", &AnimatorTransition::to);
  d.Optional("conditions", &AnimatorTransition::conditions);
  d.Optional("hasExitTime", &AnimatorTransition::hasExitTime);
  d.Optional("exitTime", &AnimatorTransition::exitTime);
}

void AnimationEvent::Describe(TypeDescription<AnimationEvent>& d) {
  d.Field("time", &AnimationEvent::time);
  d.Field("function", &AnimationEvent::function);
  d.Optional("floatParameter", &AnimationEvent::floatParameter);
  d.Optional("intParameter", &AnimationEvent::intParameter);
  d.Optional("stringParameter", &AnimationEvent::stringParameter);
}

void PropertyCurve::Key::Describe(TypeDescription<Key>& d) {
  d.Field("time", &Key::time);
  d.Field("value", &Key::value);
}

void PropertyCurve::Describe(TypeDescription<PropertyCurve>& d) {
  d.Optional("path", &PropertyCurve::path);
  d.Field("property", &PropertyCurve::property);
  d.Field("keys", &PropertyCurve::keys);
  d.Optional("step", &PropertyCurve::step);
}

// Before the first key and after the last, their values hold. Between two keys the value runs in a
// straight line, or stays at the earlier key's with step. Keys (0, 1) and (2, 5) at time 0.5 give
// 1 + 4 × 0.25 = 2, or 1 with step.
float PropertyCurve::Evaluate(float time) const {
  if (keys.empty()) return 0.0f;
  if (time <= keys.front().time) return keys.front().value;
  for (size_t i = 1; i < keys.size(); ++i) {
    const Key& a = keys[i - 1];
    const Key& b = keys[i];
    // A key counts from its own time on, so at exactly b.time the search moves to the next pair.
    if (time >= b.time) continue;
    // The second test keeps a zero span out of the division below.
    if (step || b.time <= a.time) return a.value;
    return a.value + (b.value - a.value) * ((time - a.time) / (b.time - a.time));
  }
  return keys.back().value;
}

void AnimatorState::Describe(TypeDescription<AnimatorState>& d) {
  d.Field("name", &AnimatorState::name);
  d.Optional("length", &AnimatorState::length);
  d.Optional("loop", &AnimatorState::loop);
  d.Optional("speed", &AnimatorState::speed);
  d.Optional("frames", &AnimatorState::frames);
  d.Optional("framesPath", &AnimatorState::framesPath);
  d.Optional("properties", &AnimatorState::properties);
  d.Optional("events", &AnimatorState::events);
  d.Optional("transitions", &AnimatorState::transitions);
}

// Needs the hashes that Checker fills in. The result is a position in states, the same number that
// toIndex, defaultIndex and Animator's LayerPlay hold, or -1 when there is no match.
int AnimatorLayer::FindState(int hash) const {
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i].hash == hash) return static_cast<int>(i);
  }
  return -1;
}

void AnimatorLayer::Describe(TypeDescription<AnimatorLayer>& d) {
  d.Optional("name", &AnimatorLayer::name);
  d.Optional("defaultState", &AnimatorLayer::defaultState);
  d.Field("states", &AnimatorLayer::states);
  d.Optional("anyStateTransitions", &AnimatorLayer::anyStateTransitions);
}

// The index also fits Animator's _values, which are kept in the order of the parameters.
int AnimatorController::FindParameter(int hash) const {
  for (size_t i = 0; i < _parameters.size(); ++i) {
    if (_parameters[i].hash == hash) return static_cast<int>(i);
  }
  return -1;
}

// The data is stored even when there are problems, so callers have to look at the returned list,
// which is empty when none were found. Each message begins with its place, as in
// "/layers/0/states/2/name: ". An animator binds again when its controller pointer changes, so
// building into the same object does not by itself reset an animator already bound to it.
std::vector<std::string> AnimatorController::Build(std::vector<AnimatorLayer> layers,
                                                   std::vector<AnimatorParameter> parameters) {
  _layers = std::move(layers);
  _parameters = std::move(parameters);
  std::vector<std::string> messages;
  // Checker gets the members, because it writes the derived fields into them and the arguments
  // have been moved from.
  for (const Problem& problem : Checker(_layers, _parameters).Run()) {
    std::string where;
    for (const PathPart& part : problem.path) {
      where += "/";
      where += std::holds_alternative<size_t>(part) ? std::to_string(std::get<size_t>(part)) : std::get<std::string>(part);
    }
    messages.push_back(where + ": " + problem.message);
  }
  return messages;
}

void AnimatorController::AfterRead(const ReadContext& where) {
  for (const Problem& problem : Checker(_layers, _parameters).Run()) {
    // Each problem starts again from the controller's own context, since at goes one step deeper
    // with every part of the path.
    ReadContext at = where;
    for (const PathPart& part : problem.path) {
      at = std::holds_alternative<size_t>(part) ? at.At(std::get<size_t>(part)) : at.At(std::get<std::string>(part));
    }
    at.Error(problem.message);
  }
}

void AnimatorController::Describe(TypeDescription<AnimatorController>& d) {
  d.Optional("parameters", &AnimatorController::_parameters);
  d.Field("layers", &AnimatorController::_layers);
}

}  // namespace engine

// A new parameter type needs a row here and a case in Animator::ResetStates; without the case its
// value would be missing from _values and the ones after it would shift. A new condition mode
// likewise needs cases in CheckTransition and ConditionsHold, where a mode without one does not
// fit and does not hold.
ENGINE_REGISTER_ENUM(engine::AnimatorParameterType, "AnimatorParameterType",
                     {{"Float", engine::AnimatorParameterType::Float},
                      {"Int", engine::AnimatorParameterType::Int},
                      {"Bool", engine::AnimatorParameterType::Bool},
                      {"Trigger", engine::AnimatorParameterType::Trigger}})
ENGINE_REGISTER_ENUM(engine::AnimatorConditionMode, "AnimatorConditionMode",
                     {{"If", engine::AnimatorConditionMode::If},
                      {"IfNot", engine::AnimatorConditionMode::IfNot},
                      {"Greater", engine::AnimatorConditionMode::Greater},
                      {"Less", engine::AnimatorConditionMode::Less},
                      {"Equals", engine::AnimatorConditionMode::Equals},
                      {"NotEqual", engine::AnimatorConditionMode::NotEqual}})
ENGINE_REGISTER_RECORD(engine::AnimatorParameter, "AnimatorParameter")
ENGINE_REGISTER_RECORD(engine::AnimatorCondition, "AnimatorCondition")
ENGINE_REGISTER_RECORD(engine::AnimatorTransition, "AnimatorTransition")
ENGINE_REGISTER_RECORD(engine::AnimationEvent, "AnimationEvent")
ENGINE_REGISTER_RECORD(engine::PropertyCurve::Key, "PropertyKey")
ENGINE_REGISTER_RECORD(engine::PropertyCurve, "PropertyCurve")
ENGINE_REGISTER_RECORD(engine::AnimatorState, "AnimatorState")
ENGINE_REGISTER_RECORD(engine::AnimatorLayer, "AnimatorLayer")
ENGINE_REGISTER_ASSET(engine::AnimatorController, "AnimatorController")
