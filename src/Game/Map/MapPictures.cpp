/*
 * Sets a button's picture, leaving the current one in place when no sprite is given.
 */
#include "Game/Map/MapPictures.h"

#include "engine/SceneObject.h"
#include "engine/ui/Image.h"

namespace Map {

void SetButtonPicture(engine::SceneObject& button, const engine::Sprite* sprite) {
  if (!sprite) return;
  if (auto* image = button.GetComponent<engine::ui::Image>()) image->SetSprite(sprite);
}

}  // namespace Map
