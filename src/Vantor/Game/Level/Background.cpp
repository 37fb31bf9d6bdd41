/*
 * Makes sure the background has a trigger collider that the level's pointer pass can hit.
 */
#include "Vantor/Game/Level/Background.h"

#include "engine/SceneObject.h"
#include "engine/content/Registration.h"
#include "engine/physics/PolygonCollider2D.h"

namespace Vantor::Game::Level {

void Background::OnEnabled() {
  auto* collider = GetSceneObject().GetComponent<engine::PolygonCollider2D>();
  if (!collider) {
    collider = GetSceneObject().AddComponent<engine::PolygonCollider2D>();
    // The corners run from -10000 to 10000, a square 20000 wide.
    const float h = BackgroundHalfSize;
    collider->SetPoints({{-h, -h}, {h, -h}, {h, h}, {-h, h}});
  }
  // Applies to a collider that was already there too; its shape is kept.
  collider->SetIsTrigger(true);
}

}  // namespace Vantor::Game::Level

ENGINE_REGISTER_COMPONENT(Vantor::Game::Level::Background, "Background")
