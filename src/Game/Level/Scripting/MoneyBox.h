#pragma once

#include <string>
#include <vector>

#include "Game/Level/Scripting/OwnStateListener.h"
#include "Game/Level/Scripting/SpawnablePrefab.h"
#include "engine/content/TypeDescription.h"

namespace Level::Scripting {

// A box that bursts open: when its own object enters "Final", each of its spawnable templates
// appears at its spawn point (with the particles template over it) and takes its state. The box
// may watch another level object than its own (levelObject).
class MoneyBox : public OwnStateListener {
 public:
  // Authored fields: spawnablePrefabs, particles.
  static void Describe(engine::TypeDescription<MoneyBox>& d);

  void OnFirstFrame() override;
  void OnDisabled() override;

 protected:
  void OnOwnStateChanged(const std::string& stateName) override;

 private:
  std::vector<SpawnablePrefab> spawnablePrefabs;
  const engine::Template* particles = nullptr;
  engine::Ref<Vantor::Game::LevelObject::LevelObject> levelObject;
  bool _listeningOther = false;

  void OnOtherEvent(const Vantor::Game::LevelObject::LevelObjectEvent& event);
};

}  // namespace Level::Scripting
