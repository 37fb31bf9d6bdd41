#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Color.h"

namespace engine {
namespace ui {

// A piece of text in one style, or one inline picture.
struct RichTextRun {
  std::string text;                // UTF-8; "\n" breaks the line
  std::optional<Color> color;      // none: the text's own colour
  bool bold = false;
  bool isSprite = false;
  std::string spriteName;          // <sprite="name" ...>; empty for <sprite=N>
  int spriteIndex = 0;
  bool operator==(const RichTextRun&) const = default;
};

// Reads the markup texts use:
//   <color=#RRGGBB> or <color=#RRGGBBAA> ... </color>   colour (nested colours restore the outer)
//   <b> ... </b>                                        bold
//   <sprite="name" index=N>, <sprite=N>                 an inline picture of a sprite set
//   <br>                                                a line break
// Anything else between angle brackets, and a tag that does not parse, stays as text.
class RichText {
 public:
  static std::vector<RichTextRun> Parse(const std::string& markup);
  // The text without markup (pictures dropped).
  static std::string PlainText(const std::string& markup);
  // "#RRGGBB" or "#RRGGBBAA"; none when malformed.
  static std::optional<Color> ParseColor(const std::string& hex);
};

}  // namespace ui
}  // namespace engine
