#pragma once

#include "engine/Behaviour.h"
#include "engine/Vector3.h"

namespace engine {
class Collider2D;
class Template;
template <class T>
class TypeDescription;
}  // namespace engine

namespace Level::Hazards {

// A portal area (a trigger zone): a unit runs through it as through a portal, from entering to
// leaving, and an effect appears where it goes in and where it comes out.
class PortalFilled : public engine::Behaviour {
 public:
  // Authored fields: particle (optional template), particlesOffset.
  static void Describe(engine::TypeDescription<PortalFilled>& d);

  void OnTriggerEnter(engine::Collider2D& other) override;
  void OnTriggerExit(engine::Collider2D& other) override;

  const engine::Template* particle = nullptr;
  engine::Vector3 particlesOffset{};

 private:
  void Effect(engine::Collider2D& other) const;
};

}  // namespace Level::Hazards
