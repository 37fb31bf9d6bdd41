/*
 * Forwards a comic scene's calls to the comics window: UpdateText and PlaySound go to the methods
 * of the same name, Close to Skip. The window is looked up afresh on each call, and with none
 * found the call does nothing.
 */
#include "Game/Meta/Comics.h"

#include "Game/Map/ComicsWindow.h"
#include "engine/Methods.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/content/Registration.h"

namespace Meta {

void Comics::Describe(engine::TypeDescription<Comics>&) {}

::Map::ComicsWindow* Comics::Window() const {
  // The window above this scene comes first; the search of the whole world is only the fallback.
  if (auto* window = GetSceneObject().GetComponentInParent<::Map::ComicsWindow>()) return window;
  return GetSceneObject().GetWorld().FindObjectOfType<::Map::ComicsWindow>();
}

void Comics::UpdateText() {
  if (::Map::ComicsWindow* window = Window()) window->UpdateText();
}

void Comics::Close() {
  if (::Map::ComicsWindow* window = Window()) window->Skip();
}

void Comics::PlaySound() {
  if (::Map::ComicsWindow* window = Window()) window->PlaySound();
}

}  // namespace Meta

ENGINE_REGISTER_COMPONENT(Meta::Comics, "Comics")
ENGINE_REGISTER_METHOD(Meta::Comics, "UpdateText", &Meta::Comics::UpdateText)
ENGINE_REGISTER_METHOD(Meta::Comics, "Close", &Meta::Comics::Close)
ENGINE_REGISTER_METHOD(Meta::Comics, "PlaySound", &Meta::Comics::PlaySound)
