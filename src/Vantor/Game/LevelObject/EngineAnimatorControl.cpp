/*
 * Lets level objects drive an engine animator through IAnimatorControl, and registers the source
 * that makes one wrapper for each animator found. The wrapper holds a reference that can become
 * empty, so calls test it first, and those that take a layer check its range as well. A gone
 * animator or a bad layer therefore gives false, zero or no effect.
 */
#include "Vantor/Game/LevelObject/EngineAnimatorControl.h"

#include <memory>
#include <vector>

#include "Vantor/Game/LevelObject/AnimatorControls.h"
#include "engine/SceneObject.h"
#include "engine/animation/Animator.h"

namespace Vantor::Game::LevelObject {

EngineAnimatorControl::EngineAnimatorControl(engine::Animator& animator) : _animator(&animator) {}

bool EngineAnimatorControl::IsAlive() const { return static_cast<bool>(_animator); }

int EngineAnimatorControl::LayerCount() const { return _animator ? _animator->LayerCount() : 0; }

bool EngineAnimatorControl::HasState(const std::string& stateName, int layer) const {
  // With two layers, 0 and 1 reach the animator, while -1 and 2 stop at the range check.
  return _animator && layer >= 0 && layer < _animator->LayerCount() && _animator->HasState(layer, stateName);
}

void EngineAnimatorControl::Play(const std::string& stateName, int layer, float normalizedTime) {
  if (HasState(stateName, layer)) _animator->Play(stateName, layer, normalizedTime);
}

bool EngineAnimatorControl::IsInState(const std::string& stateName, int layer) const {
  return _animator && layer >= 0 && layer < _animator->LayerCount() &&
         _animator->GetCurrentAnimatorStateInfo(layer).IsName(stateName);
}

float EngineAnimatorControl::CurrentStateLength(int layer) const {
  if (!_animator || layer < 0 || layer >= _animator->LayerCount()) return 0.0f;
  return _animator->GetCurrentAnimatorStateInfo(layer).length;
}

bool EngineAnimatorControl::CurrentStateLoops(int layer) const {
  return _animator && layer >= 0 && layer < _animator->LayerCount() && _animator->GetCurrentAnimatorStateInfo(layer).loop;
}

void EngineAnimatorControl::Rebind() {
  if (_animator) _animator->Rebind();
}

namespace {
// Initialising this constant is what adds the source, before any code calls for it; the value
// itself is not read.
[[maybe_unused]] const int kSourceAdded = AnimatorControls::AddSource(
    [](engine::SceneObject& object, std::vector<std::shared_ptr<IAnimatorControl>>& found) {
      for (engine::Animator* animator : object.GetComponentsInChildren<engine::Animator>()) {
        found.push_back(std::make_shared<EngineAnimatorControl>(*animator));
      }
    });
}  // namespace

}  // namespace Vantor::Game::LevelObject
