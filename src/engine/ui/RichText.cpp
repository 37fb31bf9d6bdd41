/*
 * Splits markup into runs of styled text and sprites in one pass from left to right. Text gathers
 * in a pending buffer, and flush turns it into a run with the style of the tags open at that
 * moment, so the buffer must be flushed before the style changes or a sprite is added. A tag that
 * is not understood goes back into the buffer as written, so parsing has no error result.
 * PlainText is built on the same runs.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <cstdlib>

namespace engine {
namespace ui {
namespace {
struct Style {
  std::optional<Color> color;
  bool bold = false;
};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string Unquote(std::string value) {
  // The length test keeps a lone quote from counting as both the opening and the closing one.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

bool ParseIndex(const std::string& text, int& out) {
  // Nine digits at most keep the value within a 32-bit int, so atoi cannot overflow. Signs and
  // spaces are refused by the digit test.
  if (text.empty() || text.size() > 9) return false;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  out = std::atoi(text.c_str());
  return true;
}

// <sprite="name" index=N>, <sprite=N>, <sprite name="name" index=N>
bool ParseSprite(const std::string& body, RichTextRun& run) {
  std::string rest = body.substr(6);  // after "sprite"
  // Starts from a clean run. On failure it may be left half filled, and the caller then discards
  // it.
  run = RichTextRun{};
  run.isSprite = true;
  if (!rest.empty() && rest[0] == '=') {
    size_t end = rest.size();
    if (rest.size() > 1 && rest[1] == '"') {
      end = rest.find('"', 2);
      if (end == std::string::npos) return false;
      run.spriteName = rest.substr(2, end - 2);
      rest = rest.substr(end + 1);
    } else {
      size_t space = rest.find(' ');
      // The count leaves out the "=": in "=12 index=3" the space is at 3, so two characters, "12",
      // are taken and " index=3" remains for the loop below.
      std::string value = rest.substr(1, space == std::string::npos ? std::string::npos : space - 1);
      if (!ParseIndex(value, run.spriteIndex)) return false;
      rest = space == std::string::npos ? "" : rest.substr(space);
    }
  }
  // Further attributes: name="..." and index=N.
  size_t i = 0;
  // Reads one key and value per round. A repeated key overwrites the earlier value, and an unknown
  // key or a missing "=" refuses the whole tag.
  while (i < rest.size()) {
    if (rest[i] == ' ') {
      ++i;
      continue;
    }
    size_t eq = rest.find('=', i);
    if (eq == std::string::npos) return false;
    std::string key = rest.substr(i, eq - i);
    size_t valueEnd;
    std::string value;
    if (eq + 1 < rest.size() && rest[eq + 1] == '"') {
      valueEnd = rest.find('"', eq + 2);
      if (valueEnd == std::string::npos) return false;
      value = rest.substr(eq + 2, valueEnd - eq - 2);
      // Steps over the closing quote, so that the next key does not start with it.
      ++valueEnd;
    } else {
      valueEnd = rest.find(' ', eq);
      if (valueEnd == std::string::npos) valueEnd = rest.size();
      value = rest.substr(eq + 1, valueEnd - eq - 1);
    }
    if (key == "index") {
      if (!ParseIndex(value, run.spriteIndex)) return false;
    } else if (key == "name") {
      run.spriteName = value;
    } else {
      return false;
    }
    i = valueEnd;
  }
  return true;
}
}  // namespace

std::optional<Color> RichText::ParseColor(const std::string& hex) {
  if ((hex.size() != 7 && hex.size() != 9) || hex[0] != '#') return std::nullopt;
  float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  // Seven characters give three rounds and leave alpha at 1; nine give four. "#FF8000" becomes 1,
  // 128/255 (about 0.5) and 0.
  for (size_t c = 0; c * 2 + 1 < hex.size(); ++c) {
    int hi = HexDigit(hex[1 + c * 2]);
    int lo = HexDigit(hex[2 + c * 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::vector<RichTextRun> RichText::Parse(const std::string& markup) {
  std::vector<RichTextRun> runs;
  // The open tags: a colour, or bold when it has none. The colour is the innermost open colour;
  // text is bold while any <b> is open. A closing tag closes the innermost tag of its kind.
  std::vector<std::optional<Color>> open;
  std::string pending;
  auto style = [&] {
    Style current;
    // Goes from the outermost tag to the innermost, so the last colour seen wins, while bold once
    // set stays set.
    for (const auto& tag : open) {
      if (tag) {
        current.color = tag;
      } else {
        current.bold = true;
      }
    }
    return current;
  };
  auto flush = [&] {
    if (pending.empty()) return;
    RichTextRun run;
    run.text = std::move(pending);
    Style current = style();
    run.color = current.color;
    run.bold = current.bold;
    // Joins text to the previous run when the style is the same, so "a<b></b>c" gives one run,
    // "ac". A sprite in between keeps the runs apart.
    if (!runs.empty() && !runs.back().isSprite && runs.back().color == run.color && runs.back().bold == run.bold) {
      runs.back().text += run.text;
    } else {
      runs.push_back(std::move(run));
    }
    // A moved-from string has no promised content, so it is emptied before being reused.
    pending.clear();
  };
  auto close = [&](bool color) {
    // Searches from the innermost tag and may close one below a tag of the other kind: in
    // "<b><color=#FF0000>x</b>y" the y stays red but is no longer bold.
    for (size_t k = open.size(); k-- > 0;) {
      if (open[k].has_value() == color) {
        // Flushed before the erase, so the text gathered so far still gets the style of the
        // closing tag.
        flush();
        open.erase(open.begin() + static_cast<std::ptrdiff_t>(k));
        return true;
      }
    }
    return false;
  };

  size_t i = 0;
  while (i < markup.size()) {
    if (markup[i] != '<') {
      pending += markup[i++];
      continue;
    }
    size_t end = markup.find('>', i + 1);
    // Without a ">" no further tag can follow, so the rest is plain text.
    if (end == std::string::npos) {
      pending += markup.substr(i);
      break;
    }
    const std::string body = markup.substr(i + 1, end - i - 1);
    bool understood = true;
    if (body.rfind("color=", 0) == 0) {
      auto color = ParseColor(Unquote(body.substr(6)));
      if (color) {
        flush();
        open.push_back(color);
      } else {
        understood = false;
      }
    } else if (body == "/color") {
      understood = close(true);
    } else if (body == "b") {
      flush();
      open.push_back(std::nullopt);
    } else if (body == "/b") {
      understood = close(false);
    } else if (body == "br") {
      // Needs no flush, since a line break leaves the style as it is.
      pending += '\n';
    } else if (body.rfind("sprite", 0) == 0) {
      RichTextRun run;
      // Flushes only once the tag has parsed, which puts earlier text before the sprite; a refused
      // tag simply joins that text.
      if (ParseSprite(body, run)) {
        flush();
        runs.push_back(std::move(run));
      } else {
        understood = false;
      }
    } else {
      understood = false;
    }
    if (!understood) pending += markup.substr(i, end - i + 1);
    i = end + 1;
  }
  flush();
  return runs;
}

std::string RichText::PlainText(const std::string& markup) {
  std::string plain;
  for (const RichTextRun& run : Parse(markup)) {
    if (!run.isSprite) plain += run.text;
  }
  return plain;
}

}  // namespace ui
}  // namespace engine
