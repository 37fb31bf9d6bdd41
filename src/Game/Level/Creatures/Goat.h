#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace engine {
class Animator;
class SceneObject;
template <class T>
class TypeDescription;
}  // namespace engine
namespace Vantor::Game::LevelObject {
class LevelObject;
}

namespace Level::Creatures {

class GoatPoint;

// A goat that jumps from ledge to ledge. Whenever its level object turns "Jump" (authored, or a
// worker taking the ledge it stands on) it leaps in an arc to the first other free ledge of
// jumpPoints; with none free it is done ("Final"). From the third ledge on it rests ("Pause") after
// each landing; landing on the fourth throws the lever, and from the fifth it jumps slowly.
class Goat : public engine::Behaviour {
 public:
  // Authored fields: isCyclic, jumpPoints (at least one; entry 0 is where the goat starts),
  // jumpHeight, speed, animationCurve (keys [progress, height], straight lines between),
  // minDist, lever, leverState.
  static void Describe(engine::TypeDescription<Goat>& d);

  void OnEnabled() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  // The arc's height at jump progress t (0 to 1).
  float Curve(float t) const;
  bool IsGrounded() const { return isGrounded; }
  int Index() const { return indx; }
  GoatPoint* CurrentPoint() const { return currentPoint.Get(); }

  bool isCyclic = false;
  std::vector<engine::Ref<engine::SceneObject>> jumpPoints;
  float jumpHeight = 0.3f;
  float speed = 3.0f;
  std::vector<engine::Vector2> animationCurve;
  float minDist = 0.05f;
  engine::Ref<::Vantor::Game::LevelObject::LevelObject> lever;
  std::string leverState;

  bool isGrounded = true;
  engine::Vector3 velocity{};
  int indx = 0;
  float time = 0.0f;
  float normalize = 0.0f;
  engine::Ref<GoatPoint> currentPoint;

 private:
  engine::Routine JumpTo(int index);
  void Land(int index);
  GoatPoint* PointAt(int index) const;
  void SetState(const std::string& state);
  bool InState(const char* state) const;

  engine::Ref<::Vantor::Game::LevelObject::LevelObject> _levelObject;
  engine::Ref<engine::Animator> animator;
};

}  // namespace Level::Creatures
