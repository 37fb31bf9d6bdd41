#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/content/TypeDescription.h"

namespace Level::Scripting {

// A unit that can fall into a hole or be caught by a bubble: its body and shadow sprites are what
// those take away from it.
class HolableUnit : public engine::Behaviour {
 public:
  // Authored fields: ID, BodySprite, ShadowSprite.
  static void Describe(engine::TypeDescription<HolableUnit>& d);

  int ID = 0;
  engine::Ref<engine::SceneObject> BodySprite;
  engine::Ref<engine::SceneObject> ShadowSprite;
};

// Every holable unit of the scene falls into the hole when Fall() is called (from an animation
// event): its sorter stops, its sprites go under the hole, on the hole's sorting layer at order 10,
// drawn only outside the sprite masks: a mask over the hole's mouth swallows what falls into it.
class Hole : public engine::Behaviour {
 public:
  // Authored fields: myTransform.
  static void Describe(engine::TypeDescription<Hole>& d);
  void Fall();

 private:
  engine::Ref<engine::SceneObject> myTransform;
};

// Catches units in a bubble: Fall() takes the holable units (only the one with targetID when
// useOnlyTargerID is set), puts their sprites under the bubble on its children's layer, body over
// shadow; Drop() removes what it caught, the last caught first.
class Bubble : public engine::Behaviour {
 public:
  // Authored fields: myTransform, useOnlyTargerID, targetID, childrensLayerName.
  static void Describe(engine::TypeDescription<Bubble>& d);
  void Fall();
  void Drop();
  size_t Caught() const { return childrenTransforms.size(); }

 protected:
  std::vector<HolableUnit*> Selection() const;
  void Collect(int bodyOrderBase, int shadowOrderBase);

  engine::Ref<engine::SceneObject> myTransform;
  bool useOnlyTargerID = false;
  int targetID = 0;
  std::string childrensLayerName;
  std::vector<engine::Ref<engine::SceneObject>> childrenTransforms;
};

// As a bubble, with the shadow drawn over the body; Release() hands the caught sprites back to the
// first unit of the selection, on the level objects' layer, and starts its sorter again.
class Epic50 : public Bubble {
 public:
  static void Describe(engine::TypeDescription<Epic50>& d);
  void Fall();
  void Release();
};

}  // namespace Level::Scripting
