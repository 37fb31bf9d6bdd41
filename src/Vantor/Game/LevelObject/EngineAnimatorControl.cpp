#include "Vantor/Game/LevelObject/EngineAnimatorControl.h"

namespace Vantor::Game::LevelObject {

int EngineAnimatorControl::LayerCount() const { return _animator ? _animator->LayerCount() : 0; }

bool EngineAnimatorControl::HasState(const std::string& stateName, int layer) const {
  return _animator && _animator->HasState(layer, stateName);
}

void EngineAnimatorControl::Play(const std::string& stateName, int layer, float normalizedTime) {
  if (_animator) _animator->Play(stateName, layer, normalizedTime);
}

bool EngineAnimatorControl::IsInState(const std::string& stateName, int layer) const {
  return _animator && _animator->GetCurrentAnimatorStateInfo(layer).IsName(stateName);
}

float EngineAnimatorControl::CurrentStateLength(int layer) const {
  return _animator ? _animator->GetCurrentAnimatorStateInfo(layer).length : 0.0f;
}

bool EngineAnimatorControl::CurrentStateLoops(int layer) const {
  return _animator && _animator->GetCurrentAnimatorStateInfo(layer).loop;
}

void EngineAnimatorControl::Rebind() {
  if (_animator) _animator->Rebind();
}

}  // namespace Vantor::Game::LevelObject
