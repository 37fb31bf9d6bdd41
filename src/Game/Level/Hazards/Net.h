#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Collider2D;
template <class T>
class TypeDescription;
}  // namespace engine

namespace Level::Hazards {

class Spawner;

// A net across a stream (a trigger zone on a level object) and what drifts down it, the objects
// tagged "Smth". A net set ("On") catches the first one and is done ("Final"); an open net lets
// them cross at its speed, takes each away as it leaves and has the scene's spawner send a new one.
class Net : public engine::Behaviour {
 public:
  static constexpr const char* DriftingTag = "Smth";

  // Authored fields: speed.
  static void Describe(engine::TypeDescription<Net>& d);

  void OnFirstFrame() override;
  void OnTriggerEnter(engine::Collider2D& other) override;
  void OnTriggerExit(engine::Collider2D& other) override;

  float speed = 1.0f;
  engine::Ref<Spawner> spawner;
};

}  // namespace Level::Hazards
