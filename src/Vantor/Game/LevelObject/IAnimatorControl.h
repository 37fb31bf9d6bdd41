#pragma once

#include <string>

namespace Vantor::Game::LevelObject {

// What a level object asks of an animator on its object or below it: play a named state on every
// layer, tell which state a layer is in and how long it lasts, and go back to the default pose.
// AnimatorControls finds them; a component can also implement this itself.
class IAnimatorControl {
 public:
  virtual ~IAnimatorControl() = default;
  // False once the animator behind it is destroyed; a gone animator is skipped.
  virtual bool IsAlive() const = 0;
  virtual int LayerCount() const = 0;
  virtual bool HasState(const std::string& stateName, int layer) const = 0;
  // Plays the state on the layer from a normalised time (0 the start, 1 the end).
  virtual void Play(const std::string& stateName, int layer, float normalizedTime) = 0;
  // The layer's current state: whether it is the named one, its length in seconds, whether it loops.
  virtual bool IsInState(const std::string& stateName, int layer) const = 0;
  virtual float CurrentStateLength(int layer) const = 0;
  virtual bool CurrentStateLoops(int layer) const = 0;
  // Back to the default pose and parameter values.
  virtual void Rebind() = 0;
};

}  // namespace Vantor::Game::LevelObject
