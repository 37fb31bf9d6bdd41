/*
 * Looks up the shop windows in the world at each call and passes the item to the first; without
 * one, nothing happens.
 */
#include "Game/Meta/Shop.h"

#include "Game/Meta/ShopWindow.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/content/Registration.h"

namespace Meta {

void Shop::Describe(engine::TypeDescription<Shop>&) {}

void Shop::Open(EquipItem* equip) {
  const auto windows = GetSceneObject().GetWorld().FindObjectsOfType<ShopWindow>(true);
  if (!windows.empty()) windows.front()->Show(equip);
}

}  // namespace Meta

ENGINE_REGISTER_COMPONENT(Meta::Shop, "Shop")
