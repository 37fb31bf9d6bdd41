/*
 * An asset that holds a list of sprites per language and applies the matching list to a button,
 * with the position in the list deciding which look a sprite serves.
 */
#include "Game/Main/LanguegeIcons.h"

#include "engine/content/Registration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Main {

void LanguegeIcons::Icons::Describe(engine::TypeDescription<Icons>& d) {
  d.Field("language", &Icons::Language);
  d.Field("sprites", &Icons::Sprites);
}

void LanguegeIcons::Describe(engine::TypeDescription<LanguegeIcons>& d) { d.Field("icons", &LanguegeIcons::_icons); }

const LanguegeIcons::Icons* LanguegeIcons::Find(engine::SystemLanguage language) const {
  for (const Icons& icons : _icons) {
    if (icons.Language == language) return &icons;
  }
  return nullptr;
}

bool LanguegeIcons::DressButton(engine::ui::Button& button, engine::SystemLanguage language) const {
  const Icons* icons = Find(language);
  if (!icons) return false;
  // An index past the end gives null: with two sprites, look(2) is null, so the pressed and
  // disabled looks are empty while normal and highlighted are set.
  auto look = [icons](size_t index) -> const engine::Sprite* {
    return index < icons->Sprites.size() ? icons->Sprites[index] : nullptr;
  };
  if (engine::ui::Image* image = button.GetImage()) image->SetSprite(look(0));
  // Starts from a fresh state, so no sprite from the button's earlier state carries over.
  engine::ui::SpriteState state;
  state.highlightedSprite = look(1);
  state.pressedSprite = look(2);
  state.disabledSprite = look(2);
  button.SetSpriteState(state);
  return true;
}

}  // namespace Main

ENGINE_REGISTER_RECORD(Main::LanguegeIcons::Icons, "LanguegeIconsEntry")
ENGINE_REGISTER_ASSET(Main::LanguegeIcons, "LanguegeIcons")
