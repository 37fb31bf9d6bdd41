#pragma once

namespace engine {
class SceneObject;
class Sprite;
}  // namespace engine

namespace Map {

// Dresses a map button in a picture: the sprite of the Image on its scene object (none: nothing).
void SetButtonPicture(engine::SceneObject& button, const engine::Sprite* sprite);

}  // namespace Map
