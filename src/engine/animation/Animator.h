#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"

namespace engine {

struct AnimatedProperty;
template <class T>
class TypeDescription;

// Plays an AnimatorController on its scene object. Each layer is in one state; every frame, in the
// Animation phase, the states advance by the scaled frame time × `speed` × the state's speed (so
// animators freeze at time scale 0), show their frames and keyed values, call the animation events
// they pass, and take the first transition whose conditions hold (any-state transitions first;
// changes are instant, without blending). With "unscaledTime": true it advances by the real frame
// time instead and plays on at time scale 0. Disabling the animator keeps its states; Rebind() resets.
//
// The controller is bound when the animator is first enabled (or at the first call that needs it):
// the values the states key are remembered as the default pose, parameters get their defaults and
// every layer enters its default state at time 0.
class Animator : public Behaviour {
 public:
  // The hash of a state or parameter name: 32-bit FNV-1a over its bytes.
  static int StringToHash(std::string_view name);

  const AnimatorController* Controller() const { return _controller; }
  void SetController(const AnimatorController* controller);
  float Speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed; }
  // Played by real time: on while the game is paused (an object's picture that must finish
  // changing behind a window that stops the game).
  bool UnscaledTime() const { return _unscaledTime; }
  void SetUnscaledTime(bool unscaled) { _unscaledTime = unscaled; }
  int LayerCount() const;

  // Enters the state at once. Layer -1: the first layer that has it. A normalised time of -infinity
  // leaves a layer that is already in that state where it is, otherwise starts at 0. An unknown
  // state or layer is logged as a warning and changes nothing.
  static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime);
  void Play(int stateHash, int layer = -1, float normalizedTime = kKeepTime);
  bool HasState(int layer, int stateHash) const;
  bool HasState(int layer, std::string_view stateName) const;
  // The layer's state; an unknown layer is logged and gives an empty info.
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;

  // Parameters by name or hash. An unknown name or a parameter of another type is logged as a
  // warning and ignored (getters give 0 / false).
  void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
  void SetFloat(int hash, float value);
  float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
  float GetFloat(int hash) const;
  void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
  void SetInteger(int hash, int value);
  int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
  int GetInteger(int hash) const;
  void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
  void SetBool(int hash, bool value);
  bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
  bool GetBool(int hash) const;
  void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
  void SetTrigger(int hash);
  void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
  void ResetTrigger(int hash);

  // Back to the defaults: the remembered pose, default parameters, every layer in its default
  // state at time 0.
  void Rebind();
  // Advances by `seconds` of animation time (the frame does this; tests and tools may too).
  void Advance(float seconds);

  void OnEnabled() override;
  static void Describe(TypeDescription<Animator>& d);

 private:
  struct LayerPlay {
    int state = 0;
    double time = 0.0;  // seconds in the state, state speed applied
    bool fresh = true;  // entered since the last advance: events at the entry time are due
  };
  struct DefaultValue {
    std::string path;
    const AnimatedProperty* property = nullptr;
    float value = 0.0f;
  };
  struct DefaultFrame {
    std::string path;
    const Asset* frame = nullptr;
  };

  bool EnsureBound();
  void Bind();
  void ResetStates();
  void Enter(size_t layer, int state, double time);
  void ShowPose(size_t layer);
  void AdvanceLayer(size_t layer, double seconds);
  void RunEvents(const AnimatorState& state, double from, double to, bool inclusive);
  bool ExitReached(const AnimatorTransition& t, const AnimatorState& s, double from, double to, bool inclusive) const;
  bool ConditionsHold(const AnimatorTransition& t) const;
  void Take(size_t layer, const AnimatorTransition& t);
  double Normalized(const AnimatorState& state, double time) const;
  int Parameter(int hash, AnimatorParameterType type, const char* operation) const;
  SceneObject* FindPath(const std::string& path) const;

  const AnimatorController* _controller = nullptr;
  float _speed = 1.0f;
  bool _unscaledTime = false;

  const AnimatorController* _bound = nullptr;
  std::vector<LayerPlay> _layers;
  std::vector<double> _values;
  std::vector<DefaultValue> _defaultValues;
  std::vector<DefaultFrame> _defaultFrames;
};

}  // namespace engine
