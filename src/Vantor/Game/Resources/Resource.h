#pragma once

#include "engine/content/Asset.h"

namespace engine {
template <class T>
class TypeDescription;
}

namespace Vantor::Game::Resources {

// A kind of resource: goods, a currency kept in the player profile, or a kind of worker. Two
// references are the same resource only when they name the same asset; the asset name is the key of
// a persistent amount in the profile.
class Resource : public engine::Asset {
 public:
  // Authored fields: persistent.
  static void Describe(engine::TypeDescription<Resource>& d);

  // The amount lives in the active player profile and outlasts the level.
  bool Persistent() const { return _persistent; }
  void SetPersistent(bool persistent) { _persistent = persistent; }

 private:
  bool _persistent = false;
};

}  // namespace Vantor::Game::Resources
