/*
 * Picks an emblem's sprite by comparing the item's set with its own.
 */
#include "Game/Meta/SetIcon.h"

#include "engine/content/Registration.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace Meta {

void SetIcon::Describe(engine::TypeDescription<SetIcon>& d) {
  d.Optional("enabledSprite", &SetIcon::_enabledSprite);
  d.Optional("disabledSprite", &SetIcon::_disabledSprite);
  d.Optional("icon", &SetIcon::_icon);
  d.Optional("set", &SetIcon::_set);
}

void SetIcon::Show(Set set) {
  // Stored before the image is looked up, so Lit answers correctly even when no image is authored.
  _lit = set == _set;
  if (auto* image = _icon.Get()) image->SetSprite(_lit ? _enabledSprite : _disabledSprite);
}

}  // namespace Meta

ENGINE_REGISTER_COMPONENT(Meta::SetIcon, "SetIcon")
