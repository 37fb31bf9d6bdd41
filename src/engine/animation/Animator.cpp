/*
 * Plays the states of an AnimatorController on the objects below one scene object. An advance
 * moves each layer's clock, shows the pose for the new time, calls the animation events passed on
 * the way, and then takes at most one transition per layer. Layer states, parameter values and the
 * remembered default pose belong to the controller in _bound and mean something only while _bound
 * equals _controller, so calls that change them go through EnsureBound first. Binding reads the
 * default pose before it enters the first states, because entering a state already writes to the
 * objects.
 */
#include "engine/animation/Animator.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/Log.h"
#include "engine/Methods.h"
#include "engine/World.h"
#include "engine/animation/AnimatedProperties.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/animation/ISpriteTarget.h"
#include "engine/content/Registration.h"
#include "engine/content/TypeDescription.h"

namespace engine {
namespace {
// Tolerance in normalised time, so that an event or exit point is not missed because summed times
// land a rounding error short of it.
constexpr double kTimeMargin = 1e-6;

std::string Who(const Animator& animator) { return "animator of \"" + animator.GetSceneObject().Name() + "\""; }
}  // namespace

int Animator::StringToHash(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  // Read as unsigned, a byte from 0x80 up is not sign-extended, so the hash does not depend on
  // whether char is signed.
  for (unsigned char c : name) {
    hash ^= c;
    hash *= 16777619u;
  }
  // Hashes with the top bit set come out negative here; a negative hash is an ordinary value and
  // no sign of failure.
  return static_cast<int>(hash);
}

// Setting the controller that is already bound keeps the running states. Any other one drops the
// binding, and an animator that is not active binds later, in OnEnabled or at the first call that
// needs it.
void Animator::SetController(const AnimatorController* controller) {
  _controller = controller;
  if (_bound != controller) {
    _bound = nullptr;
    if (controller && IsActiveAndEnabled()) Bind();
  }
}

int Animator::LayerCount() const { return _controller ? static_cast<int>(_controller->Layers().size()) : 0; }

void Animator::OnEnabled() {
  // A binding kept from an earlier enabling is left alone, which is what lets the states go on
  // where they stopped.
  if (!_bound && _controller) Bind();
  GetSceneObject().GetWorld().Subsystem<AnimatorSystem>().Add(*this);
}

bool Animator::EnsureBound() {
  if (!_controller) return false;
  if (_bound != _controller) Bind();
  return true;
}

// Walks down one child name per segment and gives null as soon as one is missing; an empty path is
// the animator's own object. For "Body/Arm" the segments are characters 0 to 3 and 5 to 7. Paths
// are resolved anew at each use, so a renamed or replaced child is picked up by the next pose.
SceneObject* Animator::FindPath(const std::string& path) const {
  SceneObject* object = &GetSceneObject();
  size_t begin = 0;
  while (object && begin < path.size()) {
    size_t end = path.find('/', begin);
    if (end == std::string::npos) end = path.size();
    const std::string_view name(path.data() + begin, end - begin);
    SceneObject* next = nullptr;
    for (Transform* child : object->GetTransform().Children()) {
      // A child already asked to be destroyed is passed over, so that a replacement of the same
      // name can be found beside it.
      if (child->GetSceneObject().Name() == name && !child->GetSceneObject().DestroyRequested()) {
        next = &child->GetSceneObject();
        break;
      }
    }
    object = next;
    begin = end + 1;
  }
  return object;
}

// Collects the defaults from all states of all layers, not only the default ones, since any of
// them may be entered later. A path that finds no object now leaves no default, and Rebind will
// not restore it.
void Animator::Bind() {
  _bound = _controller;
  _defaultValues.clear();
  _defaultFrames.clear();
  for (const AnimatorLayer& layer : _controller->Layers()) {
    for (const AnimatorState& state : layer.states) {
      for (const PropertyCurve& curve : state.properties) {
        if (!curve.target) continue;
        bool known = false;
        // A property keyed by several states is remembered once per path.
        for (const DefaultValue& d : _defaultValues) known = known || (d.path == curve.path && d.property == curve.target);
        SceneObject* object = known ? nullptr : FindPath(curve.path);
        float value = 0.0f;
        if (object && curve.target->get(*object, value)) _defaultValues.push_back({curve.path, curve.target, value});
      }
      if (state.frames.empty()) continue;
      bool known = false;
      for (const DefaultFrame& d : _defaultFrames) known = known || d.path == state.framesPath;
      SceneObject* object = known ? nullptr : FindPath(state.framesPath);
      if (auto* target = object ? object->GetComponent<ISpriteTarget>() : nullptr)
        _defaultFrames.push_back({state.framesPath, target->SpriteFrame()});
    }
  }
  // Must stay last: it shows the default states' poses, which would otherwise be read back as the
  // defaults.
  ResetStates();
}

void Animator::ResetStates() {
  // _values runs parallel to the controller's Parameters(), so a parameter's index serves both.
  // Every type is kept as a double, which holds each float and 32-bit int exactly; bools and
  // triggers are 0 or 1.
  _values.clear();
  for (const AnimatorParameter& p : _controller->Parameters()) {
    switch (p.type) {
      case AnimatorParameterType::Float: _values.push_back(p.defaultFloat); break;
      case AnimatorParameterType::Int: _values.push_back(p.defaultInt); break;
      case AnimatorParameterType::Bool:
      case AnimatorParameterType::Trigger: _values.push_back(p.defaultBool ? 1.0 : 0.0); break;
    }
  }
  _layers.assign(_controller->Layers().size(), LayerPlay{});
  // Layers are entered in order, so where two key the same property the later layer's value stays.
  for (size_t i = 0; i < _layers.size(); ++i) Enter(i, _controller->Layers()[i].defaultIndex, 0.0);
}

// On an unbound controller there is no pose to restore, and binding itself gives the default
// state. Otherwise the pose goes back before the states are entered, so that properties the
// default states do not key also return to their defaults.
void Animator::Rebind() {
  if (!_controller) return;
  if (_bound != _controller) {
    Bind();
    return;
  }
  for (const DefaultValue& d : _defaultValues) {
    if (SceneObject* object = FindPath(d.path)) d.property->set(*object, d.value);
  }
  for (const DefaultFrame& d : _defaultFrames) {
    SceneObject* object = FindPath(d.path);
    if (auto* target = object ? object->GetComponent<ISpriteTarget>() : nullptr) target->SetSpriteFrame(d.frame);
  }
  ResetStates();
}

// `time` is in seconds. The pose is shown at once rather than at the next advance, and the new
// LayerPlay is fresh, so an event exactly at the entry time is still due.
void Animator::Enter(size_t layer, int state, double time) {
  _layers[layer] = LayerPlay{state, time, true};
  ShowPose(layer);
}

// Not wrapped for loops: 5 seconds into a state of 2 seconds is 2.5, the middle of the third pass.
// A state without length is at 0 until time has passed and at 1 after that.
double Animator::Normalized(const AnimatorState& state, double time) const {
  if (state.length <= 0.0f) return time > 0.0 ? 1.0 : 0.0;
  return time / state.length;
}

void Animator::ShowPose(size_t layer) {
  const LayerPlay& play = _layers[layer];
  const AnimatorState& state = _controller->Layers()[layer].states[static_cast<size_t>(play.state)];
  const double length = state.length;
  double local = play.time;
  // A looping state wraps and another holds its end: at 5 seconds with a length of 2, the local
  // time is 1 or 2.
  if (length > 0.0) local = state.loop ? std::fmod(play.time, length) : std::min(play.time, length);
  if (!state.frames.empty()) {
    size_t index = 0;
    // The frames share the length evenly: with 4 frames over 2 seconds, 1.2 seconds gives 2.4, so
    // frame 2. A state held at its end gives 4, which the next line brings back to the last frame,
    // 3.
    if (length > 0.0) index = static_cast<size_t>(std::floor(local / length * static_cast<double>(state.frames.size())));
    index = std::min(index, state.frames.size() - 1);
    SceneObject* object = FindPath(state.framesPath);
    if (auto* target = object ? object->GetComponent<ISpriteTarget>() : nullptr) target->SetSpriteFrame(state.frames[index]);
  }
  for (const PropertyCurve& curve : state.properties) {
    if (!curve.target) continue;
    if (SceneObject* object = FindPath(curve.path)) curve.target->set(*object, curve.Evaluate(static_cast<float>(local)));
  }
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  if (!EnsureBound()) {
    Log::Warning(Who(*this) + ": no controller to play \"" + std::string(stateName) + "\"");
    return;
  }
  const int hash = StringToHash(stateName);
  // Looked up here as well as in the hash overload, so that the warning can give the name instead
  // of a number. A negative layer fails only when no layer has the state.
  if (layer >= LayerCount() || (layer >= 0 && !HasState(layer, hash)) || (layer < 0 && [&] {
        for (int i = 0; i < LayerCount(); ++i) {
          if (HasState(i, hash)) return false;
        }
        return true;
      }())) {
    Log::Warning(Who(*this) + ": no state \"" + std::string(stateName) +
                 (layer >= 0 ? "\" in layer " + std::to_string(layer) : "\""));
    return;
  }
  Play(hash, layer, normalizedTime);
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
  if (!EnsureBound()) {
    Log::Warning(Who(*this) + ": no controller to play a state");
    return;
  }
  if (layer < 0) {
    for (int i = 0; i < LayerCount() && layer < 0; ++i) {
      if (HasState(i, stateHash)) layer = i;
    }
  }
  if (layer < 0 || layer >= LayerCount() || !HasState(layer, stateHash)) {
    Log::Warning(Who(*this) + ": no state with hash " + std::to_string(stateHash) + " to play");
    return;
  }
  const size_t index = static_cast<size_t>(layer);
  const AnimatorLayer& data = _controller->Layers()[index];
  const int state = data.FindState(stateHash);
  if (std::isinf(normalizedTime) && normalizedTime < 0.0f) {
    // The layer's time and its fresh mark stay untouched, so asking for the same state every frame
    // does not restart it.
    if (_layers[index].state == state) return;
    normalizedTime = 0.0f;
  }
  // Turns normalised time into seconds: 0.5 of a 2 second state enters at 1 second.
  Enter(index, state, static_cast<double>(normalizedTime) * data.states[static_cast<size_t>(state)].length);
}

bool Animator::HasState(int layer, int stateHash) const {
  if (!_controller || layer < 0 || layer >= LayerCount()) return false;
  return _controller->Layers()[static_cast<size_t>(layer)].FindState(stateHash) >= 0;
}

bool Animator::HasState(int layer, std::string_view stateName) const { return HasState(layer, StringToHash(stateName)); }

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  AnimatorStateInfo info;
  if (layer < 0 || layer >= LayerCount()) {
    Log::Warning(Who(*this) + ": no layer " + std::to_string(layer));
    return info;
  }
  const AnimatorLayer& data = _controller->Layers()[static_cast<size_t>(layer)];
  // Being const, this cannot bind; before binding it reports what binding would give, the default
  // state at time 0.
  const bool bound = _bound == _controller;
  const int stateIndex = bound ? _layers[static_cast<size_t>(layer)].state : data.defaultIndex;
  const double time = bound ? _layers[static_cast<size_t>(layer)].time : 0.0;
  const AnimatorState& state = data.states[static_cast<size_t>(stateIndex)];
  info.name = state.name;
  info.nameHash = state.hash;
  info.length = state.length;
  info.loop = state.loop;
  info.speed = state.speed;
  info.normalizedTime = static_cast<float>(Normalized(state, time));
  return info;
}

void Animator::Advance(float seconds) {
  if (!EnsureBound() || seconds <= 0.0f) return;
  Ref<Animator> self(this);
  const AnimatorController* controller = _controller;
  for (size_t i = 0; i < _layers.size(); ++i) {
    if (!self || _bound != controller) return;  // an event destroyed it or changed its controller
    AdvanceLayer(i, static_cast<double>(seconds) * _speed);
  }
}

// The pose comes before the events, so that the called methods see the objects as they are at the
// new time, and transitions come last, so that they see parameters set by those methods.
void Animator::AdvanceLayer(size_t layer, double seconds) {
  const AnimatorLayer& data = _controller->Layers()[layer];
  const int stateIndex = _layers[layer].state;
  const AnimatorState& state = data.states[static_cast<size_t>(stateIndex)];
  const double before = _layers[layer].time;
  const bool inclusive = _layers[layer].fresh;
  _layers[layer].time = before + seconds * state.speed;
  // Cleared before the events run, so that finding it set afterwards means an event entered a
  // state anew, even the same one.
  _layers[layer].fresh = false;
  ShowPose(layer);
  const double from = Normalized(state, before);
  const double to = Normalized(state, _layers[layer].time);

  Ref<Animator> self(this);
  RunEvents(state, from, to, inclusive);
  if (!self || _bound == nullptr || _layers[layer].state != stateIndex || _layers[layer].fresh) return;  // an event moved it

  for (const AnimatorTransition& t : data.anyStateTransitions) {
    // Without this, a condition that stays true would restart the state at every advance.
    if (t.toIndex == stateIndex) continue;
    if (ConditionsHold(t) && ExitReached(t, state, from, to, inclusive)) {
      Take(layer, t);
      // The new state starts at time 0; what is left of this advance is not carried into it.
      return;
    }
  }
  for (const AnimatorTransition& t : state.transitions) {
    if (ConditionsHold(t) && ExitReached(t, state, from, to, inclusive)) {
      Take(layer, t);
      return;
    }
  }
}

// Calls the events between two unwrapped normalised times. A looping state repeats its events in
// each pass: from 0.9 to 1.2, an event at 0.1 is tried at 0.1 and at 1.1, and the second is
// called. Without looping only pass 0 counts, so time running on past 1 does not repeat them.
void Animator::RunEvents(const AnimatorState& state, double from, double to, bool inclusive) {
  if (state.events.empty()) return;
  Ref<Animator> self(this);
  SceneObject& object = GetSceneObject();
  const long long firstLoop = state.loop ? static_cast<long long>(std::floor(from)) : 0;
  const long long lastLoop = state.loop ? static_cast<long long>(std::floor(to)) : 0;
  for (long long loop = firstLoop; loop <= lastLoop; ++loop) {
    for (const AnimationEvent& event : state.events) {
      const double at = static_cast<double>(loop) + event.time;
      // The start is excluded unless the state was just entered, and the end is included: an event
      // at 0.5 is called by the advance from 0.25 to 0.5 and not by the next one. Both ends use
      // the same margin, so adjoining advances cannot both call it.
      const bool passed = (inclusive ? at + kTimeMargin >= from : at > from + kTimeMargin) && at <= to + kTimeMargin;
      if (!passed) continue;
      if (!self) return;
      bool received = false;
      for (Behaviour* behaviour : object.GetComponents<Behaviour>()) {
        // Looked up by the behaviour's dynamic type, not by Behaviour.
        const MethodRegistry::Method* method = MethodRegistry::Instance().Find(typeid(*behaviour), event.function);
        if (!method) continue;
        received = true;
        // An event carries an int, a float and a string; the method takes the one of its kind.
        MethodArgument argument;
        switch (method->parameter) {
          case ArgumentKind::None: break;
          case ArgumentKind::Int: argument = MethodArgument::Of(event.intParameter); break;
          case ArgumentKind::Float: argument = MethodArgument::Of(event.floatParameter); break;
          case ArgumentKind::String: argument = MethodArgument::Of(event.stringParameter); break;
          case ArgumentKind::Bool: argument = MethodArgument::Of(event.intParameter != 0); break;
        }
        Ref<Behaviour> receiver(behaviour);
        object.GetWorld().Guard(*behaviour, "an animation event", [&] {
          if (receiver) method->call(*behaviour, argument);
        });
      }
      if (!received)
        Log::Warning(Who(*this) + ": the animation event \"" + event.function + "\" of state \"" + state.name +
                     "\" has no receiver");
    }
  }
}

bool Animator::ExitReached(const AnimatorTransition& t, const AnimatorState& s, double from, double to,
                           bool inclusive) const {
  if (!t.hasExitTime) return true;
  const double exit = t.exitTime;
  // In a loop, an exit point below 1 comes round in every pass and counts only in the advance that
  // passes it, so the conditions must hold just then. With exit 0.75, going from 2.6 to 2.8 finds
  // 2.75 and passes; from 2.8 to 2.9 finds 2.75 again, now behind the start.
  if (s.loop && s.length > 0.0f && exit < 1.0) {
    // The exit point of any loop passed in this advance.
    const double last = std::floor(to - exit + kTimeMargin) + exit;
    // Before the first exit point the result is negative: at 0.5 with exit 0.75 it is -0.25, which
    // is no pass at all.
    return last >= 0.0 && (inclusive ? last + kTimeMargin >= from : last > from + kTimeMargin);
  }
  // Here the exit stays reached once passed, so conditions that come true later still let the
  // transition go. An exit of 2.5 on a looping state means after two and a half passes.
  return to + kTimeMargin >= exit;
}

// All conditions must hold, and an empty list holds. A condition without a resolved parameter
// blocks its transition for good.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
  for (const AnimatorCondition& c : t.conditions) {
    if (c.parameterIndex < 0) return false;
    const double value = _values[static_cast<size_t>(c.parameterIndex)];
    bool holds = false;
    switch (c.mode) {
      case AnimatorConditionMode::If: holds = value != 0.0; break;
      case AnimatorConditionMode::IfNot: holds = value == 0.0; break;
      case AnimatorConditionMode::Greater: holds = value > c.threshold; break;
      case AnimatorConditionMode::Less: holds = value < c.threshold; break;
      // The threshold is rounded so that it can match a whole-number parameter exactly.
      case AnimatorConditionMode::Equals: holds = value == std::round(c.threshold); break;
      case AnimatorConditionMode::NotEqual: holds = value != std::round(c.threshold); break;
    }
    if (!holds) return false;
  }
  return true;
}

// Triggers are used up only by a transition that is taken, so one set early waits until then.
// Layers share the parameters, so the first layer to use a trigger takes it from those after it.
void Animator::Take(size_t layer, const AnimatorTransition& t) {
  for (const AnimatorCondition& c : t.conditions) {
    const auto& p = _controller->Parameters()[static_cast<size_t>(c.parameterIndex)];
    if (p.type == AnimatorParameterType::Trigger) _values[static_cast<size_t>(c.parameterIndex)] = 0.0;
  }
  Enter(layer, t.toIndex, 0.0);
}

// Gives the index into both Parameters() and _values, or -1 after a warning. It reads _controller,
// not _bound, so it also works before binding.
int Animator::Parameter(int hash, AnimatorParameterType type, const char* operation) const {
  const int index = _controller ? _controller->FindParameter(hash) : -1;
  if (index < 0) {
    Log::Warning(Who(*this) + ": " + operation + ": no parameter with hash " + std::to_string(hash));
    return -1;
  }
  const AnimatorParameter& p = _controller->Parameters()[static_cast<size_t>(index)];
  if (p.type != type) {
    Log::Warning(Who(*this) + ": " + operation + ": the parameter \"" + p.name + "\" is of another type");
    return -1;
  }
  return index;
}

void Animator::SetFloat(int hash, float value) {
  const int i = Parameter(hash, AnimatorParameterType::Float, "SetFloat");
  // Binding has to come before the write, since it fills _values with the defaults.
  if (i >= 0 && EnsureBound()) _values[static_cast<size_t>(i)] = value;
}

void Animator::SetInteger(int hash, int value) {
  const int i = Parameter(hash, AnimatorParameterType::Int, "SetInteger");
  if (i >= 0 && EnsureBound()) _values[static_cast<size_t>(i)] = value;
}

void Animator::SetBool(int hash, bool value) {
  const int i = Parameter(hash, AnimatorParameterType::Bool, "SetBool");
  if (i >= 0 && EnsureBound()) _values[static_cast<size_t>(i)] = value ? 1.0 : 0.0;
}

void Animator::SetTrigger(int hash) {
  const int i = Parameter(hash, AnimatorParameterType::Trigger, "SetTrigger");
  if (i >= 0 && EnsureBound()) _values[static_cast<size_t>(i)] = 1.0;
}

void Animator::ResetTrigger(int hash) {
  const int i = Parameter(hash, AnimatorParameterType::Trigger, "ResetTrigger");
  if (i >= 0 && EnsureBound()) _values[static_cast<size_t>(i)] = 0.0;
}

float Animator::GetFloat(int hash) const {
  const int i = Parameter(hash, AnimatorParameterType::Float, "GetFloat");
  if (i < 0) return 0.0f;
  // Before binding _values does not belong to this controller, so the default is read from the
  // controller itself.
  if (_bound != _controller) return _controller->Parameters()[static_cast<size_t>(i)].defaultFloat;
  return static_cast<float>(_values[static_cast<size_t>(i)]);
}

int Animator::GetInteger(int hash) const {
  const int i = Parameter(hash, AnimatorParameterType::Int, "GetInteger");
  if (i < 0) return 0;
  if (_bound != _controller) return _controller->Parameters()[static_cast<size_t>(i)].defaultInt;
  return static_cast<int>(_values[static_cast<size_t>(i)]);
}

bool Animator::GetBool(int hash) const {
  const int i = Parameter(hash, AnimatorParameterType::Bool, "GetBool");
  if (i < 0) return false;
  if (_bound != _controller) return _controller->Parameters()[static_cast<size_t>(i)].defaultBool;
  return _values[static_cast<size_t>(i)] != 0.0;
}

// Only the settings are described; states, values and the default pose are built again by Bind.
void Animator::Describe(TypeDescription<Animator>& d) {
  d.Field("controller", &Animator::_controller);
  d.Optional("speed", &Animator::_speed);
  d.Optional("unscaledTime", &Animator::_unscaledTime);
}

}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::Animator, "Animator")
