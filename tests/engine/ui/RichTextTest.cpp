/*
 * Feeds markup to RichText::Parse and compares the runs it returns, in order, with runs built by
 * hand, then checks PlainText and ParseColor on strings of their own. The two helpers build the
 * expected runs and leave the fields they do not set at their defaults. The tests share no state
 * that changes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RichText.h"

namespace {

using engine::Color;
using engine::ui::RichText;
using engine::ui::RichTextRun;

RichTextRun Plain(std::string text, std::optional<Color> color = std::nullopt, bool bold = false) {
  RichTextRun run;
  run.text = std::move(text);
  run.color = color;
  run.bold = bold;
  return run;
}

RichTextRun Picture(std::string name, int index) {
  RichTextRun run;
  run.isSprite = true;
  run.spriteName = std::move(name);
  run.spriteIndex = index;
  return run;
}

// Each channel is a hex byte over 255: #C81200 gives 200, 18 and 0. Alpha is 1 when the markup
// names none.
const Color kRed{200.0f / 255.0f, 18.0f / 255.0f, 0.0f, 1.0f};
const Color kGreen{43.0f / 255.0f, 142.0f / 255.0f, 5.0f / 255.0f, 1.0f};

TEST(RichTextTest, MarkupBecomesRuns) {
  struct Case {
    std::string markup;
    std::vector<RichTextRun> runs;
  };
  // Tags need not nest: in the fourth row </b> closes inside an open colour, and d keeps the
  // colour but loses the boldness.
  const std::vector<Case> cases = {
      {"plain", {Plain("plain")}},
      {"<color=#C81200>-3</color> left", {Plain("-3", kRed), Plain(" left")}},
      {"<color=#C81200>-<sprite=\"Wood\" index=0>3</color>", {Plain("-", kRed), Picture("Wood", 0), Plain("3", kRed)}},
      {"a<b>b<color=#2B8E05>c</b>d</color>e",
       {Plain("a"), Plain("b", std::nullopt, true), Plain("c", kGreen, true), Plain("d", kGreen), Plain("e")}},
      {"<color=#C81200>x<color=#2B8E05>y</color>z</color>", {Plain("x", kRed), Plain("y", kGreen), Plain("z", kRed)}},
      {"<color=#2B8E0580>half</color>", {Plain("half", Color{kGreen.r, kGreen.g, kGreen.b, 128.0f / 255.0f})}},
      {"<sprite=2><sprite name=\"Stone\" index=1>", {Picture("", 2), Picture("Stone", 1)}},
      {"one<br>two", {Plain("one\ntwo")}},
      // What does not parse stays as it is.
      {"<color=red>x</color> <i>y</i> 3 < 4 </b> <sprite=\"Wood\" index=x>",
       {Plain("<color=red>x</color> <i>y</i> 3 < 4 </b> <sprite=\"Wood\" index=x>")}},
      {"open <b", {Plain("open <b")}},
  };
  for (const Case& c : cases) EXPECT_EQ(RichText::Parse(c.markup), c.runs) << c.markup;
}

TEST(RichTextTest, PlainTextDropsMarkupAndPictures) {
  EXPECT_EQ(RichText::PlainText("<color=#C81200>-3<sprite=\"Wood\" index=0></color> <b>wood</b>"), "-3 wood");
  EXPECT_EQ(RichText::ParseColor("#45240c"), (Color{0x45 / 255.0f, 0x24 / 255.0f, 0x0c / 255.0f, 1.0f}));
  // Refused in turn: five digits, seven characters without the #, and a digit that is not hex.
  EXPECT_FALSE(RichText::ParseColor("#45240"));
  EXPECT_FALSE(RichText::ParseColor("45240c0"));
  EXPECT_FALSE(RichText::ParseColor("#45z40c"));
}

}  // namespace
