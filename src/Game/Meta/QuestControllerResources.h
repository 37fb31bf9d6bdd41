#pragma once

#include "Vantor/Game/Resources/ResourceValueEvent.h"
#include "engine/Behaviour.h"
#include "engine/content/TypeDescription.h"

namespace Vantor::Game::Resources {
class Resource;
}

namespace Meta {

class QuestTable;

// Counts for its quest every rise of a level resource by the amount it rose; spending never counts.
class QuestControllerResources : public engine::Behaviour {
 public:
  // Authored fields: quest, targetResource.
  static void Describe(engine::TypeDescription<QuestControllerResources>& d);

  void OnFirstFrame() override;
  void OnDestroyed() override;

 private:
  void OnResourceValueEvent(const ::Vantor::Game::Resources::ResourceValueEvent& event);

  const QuestTable* quest = nullptr;
  const ::Vantor::Game::Resources::Resource* targetResource = nullptr;
  int oldCount = 0;
  bool _listening = false;
};

}  // namespace Meta
