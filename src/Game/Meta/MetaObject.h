#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Vantor/Game/Level/IOnLevelMouseHandler.h"
#include "Vantor/Game/Level/LevelMouseEvent.h"
#include "engine/Behaviour.h"
#include "engine/Callbacks.h"
#include "engine/Ref.h"
#include "engine/content/TypeDescription.h"

namespace engine {
class Template;
}
namespace Vantor::Game::Resources {
class Resource;
}
namespace Vantor::Game::LevelObject {
class LevelObject;
}

namespace Meta {

// A small item hidden in a level, found by clicking it:
//
//   {"type": "MetaObject", "resourceName": "HiddenObject", "particles": "meta/FoundSparkle",
//    "metaResources": ["resources/HiddenObject2", "resources/HiddenObject7"]}
//
// It takes the candidate resource named after its family and the level's number (HiddenObject7 in
// "Level 7"), and leaves at once when the player holds one already. Found while the level runs, it
// adds one of its resource to the level (a persistent resource: the profile's counter), pays
// FoundMoney into "Money", raises HiddenObjectFoundHandler with the family's new total and goes.
// The pointer pass finds it by its own collider (above level objects, so an item lying on a
// building is still found), or by the level object named in levelObject when one is given.
class MetaObject : public engine::Behaviour, public ::Vantor::Game::Level::IOnLevelMouseHandler {
 public:
  static constexpr int FoundMoney = 10;
  static constexpr const char* MoneyKey = "Money";
  // Above level objects (1) and the background (0).
  static constexpr std::int32_t MouseHandlerPriority = 2;

  // Raised with the family's total of found objects, this one counted.
  static engine::Callbacks<int> HiddenObjectFoundHandler;

  // Authored fields: resourceName, metaResources, levelObject, particles.
  static void Describe(engine::TypeDescription<MetaObject>& d);

  std::int32_t GetMouseHandlerPriority() const override { return MouseHandlerPriority; }
  void OnFirstFrame() override;
  void OnEnabled() override;
  void OnDisabled() override;

  // The click: counts only while the level is started and not complete.
  void Find();

  const ::Vantor::Game::Resources::Resource* ObjectResource() const { return objectResource; }
  int LevelNum() const { return levelNum; }

  std::string resourceName = "HiddenObject";
  const ::Vantor::Game::Resources::Resource* objectResource = nullptr;
  std::vector<const ::Vantor::Game::Resources::Resource*> metaResources;
  engine::Ref<::Vantor::Game::LevelObject::LevelObject> levelObject;
  int levelNum = 0;
  const engine::Template* particles = nullptr;

 private:
  void OnLevelMouseEvent(const ::Vantor::Game::Level::LevelMouseEvent& event);
  void Remove();
  void Listen();

  bool _listening = false;
  bool _found = false;
};

}  // namespace Meta
