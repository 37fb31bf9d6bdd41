#pragma once

#include "engine/Behaviour.h"
#include "engine/content/TypeDescription.h"

namespace Level::Scripting {

// Picks one of eight directional animations: the animator float "Direction" takes the authored
// direction when the object starts; one outside 1 to 8 is reported and still passed on.
class SequenceSelector : public engine::Behaviour {
 public:
  // Authored fields: direction.
  static void Describe(engine::TypeDescription<SequenceSelector>& d);
  void OnFirstFrame() override;

 private:
  int direction = 1;
};

// Starts its object's animation on one of two variants ("Animation" 1 or 2) at a random point of
// its first half, so that neighbours do not move in step.
class AnimationSetter : public engine::Behaviour {
 public:
  static void Describe(engine::TypeDescription<AnimationSetter>&) {}
  void OnCreated() override;
  int Id() const { return id; }

 private:
  int id = 0;
};

// An object for the level's makers only: it hides itself when created.
class DeveloperObject : public engine::Behaviour {
 public:
  static void Describe(engine::TypeDescription<DeveloperObject>&) {}
  void OnCreated() override;
};

// The riddle of the fort: each frame the key A goes down, its animator plays "riddle done".
class FortEpic : public engine::Behaviour {
 public:
  static void Describe(engine::TypeDescription<FortEpic>&) {}
  void OnFrame() override;
};

// A row of buttons that rolls out and back: each Roll() sets the animator float "Move" to 1 while
// they are hidden and to -1 while shown, then flips which it is.
class RollingButtons : public engine::Behaviour {
 public:
  static void Describe(engine::TypeDescription<RollingButtons>&) {}
  void Roll();
  bool IsShowed() const { return isShowed; }

 private:
  bool isShowed = false;
};

}  // namespace Level::Scripting
