/*
 * Moves the body and shadow sprites of holable units under a hole or a bubble and sets how they
 * are drawn there. The units are looked up in the world at each call, their sorters are switched
 * off, and the sprites get a new parent, layer and order. A bubble also remembers the sprites it
 * took in childrenTransforms, which Drop() and Release() work from, so Fall() has to come before
 * either.
 */
#include "Game/Level/Scripting/HolableUnit.h"

#include "Vantor/Game/Sorting/SimpleYSorter.h"
#include "engine/Methods.h"
#include "engine/World.h"
#include "engine/content/Registration.h"
#include "engine/render/SpriteRenderer.h"

namespace Level::Scripting {

namespace {

void HolableUnitSetSorterEnabled(HolableUnit& unit, bool enabled) {
  if (auto* sorter = unit.GetSceneObject().GetComponent<Vantor::Game::Sorting::SimpleYSorter>()) sorter->SetEnabled(enabled);
}

// A null sprite is ignored, and one without a renderer still changes parent. With outsideMasks
// false the renderer's mask setting is left as it was, not reset.
void HolableUnitPlace(engine::SceneObject* sprite, engine::SceneObject& under, const std::string& layer, int order,
                      bool outsideMasks = false) {
  if (!sprite) return;
  sprite->GetTransform().SetParent(&under.GetTransform());
  if (auto* renderer = sprite->GetComponent<engine::SpriteRenderer>()) {
    renderer->SetSortingLayer(layer);
    renderer->SetSortingOrder(order);
    if (outsideMasks) renderer->SetMaskInteraction(engine::SpriteMaskInteraction::VisibleOutsideMask);
  }
}

}  // namespace

void HolableUnit::Describe(engine::TypeDescription<HolableUnit>& d) {
  d.Optional("ID", &HolableUnit::ID);
  d.Field("BodySprite", &HolableUnit::BodySprite);
  d.Field("ShadowSprite", &HolableUnit::ShadowSprite);
}

void Hole::Describe(engine::TypeDescription<Hole>& d) { d.Field("myTransform", &Hole::myTransform); }

void Hole::Fall() {
  engine::SceneObject* hole = myTransform.Get();
  if (!hole) return;
  const auto* holeRenderer = hole->GetComponent<engine::SpriteRenderer>();
  // The layer falls back to "Default" when the hole has no sprite renderer of its own.
  const std::string layer = holeRenderer ? holeRenderer->SortingLayer() : std::string("Default");
  for (HolableUnit* unit : GetSceneObject().GetWorld().FindObjectsOfType<HolableUnit>()) {
    HolableUnitSetSorterEnabled(*unit, false);
    HolableUnitPlace(unit->BodySprite.Get(), *hole, layer, 10, true);
    HolableUnitPlace(unit->ShadowSprite.Get(), *hole, layer, 10, true);
  }
}

void Bubble::Describe(engine::TypeDescription<Bubble>& d) {
  d.Field("myTransform", &Bubble::myTransform);
  d.Optional("useOnlyTargerID", &Bubble::useOnlyTargerID);
  d.Optional("targetID", &Bubble::targetID);
  d.Field("childrensLayerName", &Bubble::childrensLayerName);
}

// Built anew from the world at each call, so two calls can differ if units come or go in between.
// IDs need not be unique: every unit with targetID is taken.
std::vector<HolableUnit*> Bubble::Selection() const {
  std::vector<HolableUnit*> selection;
  for (HolableUnit* unit : GetSceneObject().GetWorld().FindObjectsOfType<HolableUnit>()) {
    if (!useOnlyTargerID || unit->ID == targetID) selection.push_back(unit);
  }
  return selection;
}

void Bubble::Collect(int bodyOrderBase, int shadowOrderBase) {
  engine::SceneObject* bubble = myTransform.Get();
  if (!bubble) return;
  // Starting afresh keeps a repeated call from entering the same sprite twice.
  childrenTransforms.clear();
  int index = 0;
  for (HolableUnit* unit : Selection()) {
    // Both references go in even when they are empty, so Caught() grows by two for each unit.
    childrenTransforms.push_back(unit->BodySprite);
    childrenTransforms.push_back(unit->ShadowSprite);
    HolableUnitSetSorterEnabled(*unit, false);
    // The index moves each unit one order up. With bases 11 and 10 the first unit gets body 11 and
    // shadow 10, the second body 12 and shadow 11.
    HolableUnitPlace(unit->BodySprite.Get(), *bubble, childrensLayerName, index + bodyOrderBase);
    HolableUnitPlace(unit->ShadowSprite.Get(), *bubble, childrensLayerName, index + shadowOrderBase);
    ++index;
  }
}

void Bubble::Fall() { Collect(11, 10); }

void Bubble::Drop() {
  engine::World& world = GetSceneObject().GetWorld();
  // Walks backwards, so the last unit's shadow goes first and then its body; sprites already gone
  // are skipped.
  for (auto it = childrenTransforms.rbegin(); it != childrenTransforms.rend(); ++it) {
    if (engine::SceneObject* sprite = it->Get()) world.Destroy(sprite);
  }
  childrenTransforms.clear();
}

void Epic50::Describe(engine::TypeDescription<Epic50>& d) { d.Base<Bubble>(); }

// Hides Bubble::Fall() and doesn't override it, as that isn't virtual: a call through a Bubble
// pointer would use 11 and 10. Here the first unit gets body 8 and shadow 9.
void Epic50::Fall() { Collect(8, 9); }

void Epic50::Release() {
  const std::vector<HolableUnit*> selection = Selection();
  // With no unit left to receive the sprites, they stay under the bubble.
  if (selection.empty()) return;
  HolableUnit* first = selection.front();
  for (const auto& entry : childrenTransforms) {
    engine::SceneObject* sprite = entry.Get();
    if (!sprite) continue;
    // All caught sprites go to this one unit, whichever unit they came from.
    sprite->GetTransform().SetParent(&first->GetSceneObject().GetTransform());
    // Only the layer changes here; the order given by Fall() is not touched.
    if (auto* renderer = sprite->GetComponent<engine::SpriteRenderer>()) renderer->SetSortingLayer("LevelObjects");
  }
  HolableUnitSetSorterEnabled(*first, true);
}

}  // namespace Level::Scripting

ENGINE_REGISTER_COMPONENT(Level::Scripting::HolableUnit, "HolableUnit")
ENGINE_REGISTER_COMPONENT(Level::Scripting::Hole, "Hole")
ENGINE_REGISTER_COMPONENT(Level::Scripting::Bubble, "Bubble")
ENGINE_REGISTER_COMPONENT(Level::Scripting::Epic50, "Epic50")
ENGINE_REGISTER_METHOD(Level::Scripting::Hole, "Fall", &Level::Scripting::Hole::Fall)
ENGINE_REGISTER_METHOD(Level::Scripting::Bubble, "Fall", &Level::Scripting::Bubble::Fall)
ENGINE_REGISTER_METHOD(Level::Scripting::Bubble, "Drop", &Level::Scripting::Bubble::Drop)
ENGINE_REGISTER_METHOD(Level::Scripting::Epic50, "Fall", &Level::Scripting::Epic50::Fall)
ENGINE_REGISTER_METHOD(Level::Scripting::Epic50, "Release", &Level::Scripting::Epic50::Release)
