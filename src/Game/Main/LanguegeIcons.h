#pragma once

#include <vector>

#include "engine/SystemLanguage.h"
#include "engine/content/Asset.h"
#include "engine/content/TypeDescription.h"
#include "engine/render/Sprite.h"

namespace engine::ui {
class Button;
}

namespace Main {

// The looks of the language buttons, per language: sprites 0 normal, 1 highlighted, 2 pressed
// (also the disabled look).
//
//   {"id": "ui/LanguegeIcons", "type": "LanguegeIcons",
//    "icons": [{"language": "German", "sprites": ["sprites/Ui/De", "sprites/Ui/DeLit", "sprites/Ui/DePressed"]}]}
class LanguegeIcons : public engine::Asset {
 public:
  struct Icons {
    engine::SystemLanguage Language = engine::SystemLanguage::Unknown;
    std::vector<const engine::Sprite*> Sprites;

    static void Describe(engine::TypeDescription<Icons>& d);
  };

  static void Describe(engine::TypeDescription<LanguegeIcons>& d);

  const std::vector<Icons>& GetIcons() const { return _icons; }
  // The first entry of that language, or null.
  const Icons* Find(engine::SystemLanguage language) const;
  // Dresses the button in the language's looks: its image shows sprite 0, highlighted 1, pressed
  // and disabled 2, no selected look. A look the entry lacks is left empty. False, with the button
  // untouched, when no entry is for that language.
  bool DressButton(engine::ui::Button& button, engine::SystemLanguage language) const;

 private:
  std::vector<Icons> _icons;
};

}  // namespace Main
