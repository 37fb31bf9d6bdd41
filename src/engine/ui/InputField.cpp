/*
 * Keeps one line of UTF-8 text and edits it from the keyboard while selected. Text set by code
 * goes through Set, which filters it afresh, and OnFrame filters typed characters before handing
 * the result to Edited. Both store the text, refresh the display through Show and only then raise
 * the change event, so listeners see the new state. OnSelect starts an edit, and EndEdit closes it
 * from whichever path comes first: deselection, Return, or the field becoming read-only or not
 * interactable.
 */
#include "engine/ui/InputField.h"

#include <cmath>
#include <vector>

#include "engine/Input.h"
#include "engine/Methods.h"
#include "engine/Time.h"
#include "engine/content/Registration.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace ui {
namespace {
// Splits UTF-8 into characters; a malformed byte stands alone (and is dropped as a control).
std::vector<std::string> Characters(const std::string& utf8) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // The lead byte's high bits give the length: 0xC3 >> 5 is 6, so 0xC3 0xA9 is one character of
    // 2 bytes. A continuation byte in lead position gives 0 and counts as broken.
    size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    // The length check comes first, so a sequence cut off at the end of the string is never read
    // past it.
    bool valid = length > 0 && i + length <= utf8.size();
    for (size_t k = 1; valid && k < length; ++k) valid = (static_cast<unsigned char>(utf8[i + k]) >> 6) == 0x2;
    if (!valid) {
      out.emplace_back(1, '\0');  // marks a broken byte
      ++i;
      continue;
    }
    out.push_back(utf8.substr(i, length));
    i += length;
  }
  return out;
}

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether `ch` may follow `before` (the text so far, as characters).
bool Admits(const std::vector<std::string>& before, const std::string& ch, CharacterValidation validation) {
  // Characters never yields an empty string, so the first byte exists.
  const auto lead = static_cast<unsigned char>(ch[0]);
  if (ch.size() == 1 && (lead < 0x20 || lead == 0x7F)) return false;  // control characters, broken bytes
  const bool ascii = ch.size() == 1;
  const char c = ch[0];
  switch (validation) {
    case CharacterValidation::None:
      return true;
    case CharacterValidation::Integer:
      return ascii && (IsDigit(c) || (c == '-' && before.empty()));
    case CharacterValidation::Decimal: {
      if (!ascii) return false;
      if (IsDigit(c)) return true;
      if (c == '-') return before.empty();
      if (c == '.') {
        // A second point is refused wherever the first one stands: after "1.2" another "." is
        // dropped.
        for (const std::string& b : before) {
          if (b == ".") return false;
        }
        return true;
      }
      return false;
    }
    case CharacterValidation::Alphanumeric:
      return ascii && (IsAsciiLetter(c) || IsDigit(c));
    case CharacterValidation::Name:
      if (!ascii) return true;  // letters of other scripts
      if (IsAsciiLetter(c) || IsDigit(c) || c == '\'' || c == '-' || c == '_') return true;
      if (c == ' ') return !before.empty() && before.back() != " ";
      return false;
  }
  return false;
}
}  // namespace

void InputField::Describe(TypeDescription<InputField>& d) {
  d.Base<Selectable>();
  d.Optional("characterLimit", &InputField::_characterLimit);
  d.Optional("characterValidation", &InputField::_validation);
  d.Optional("readOnly", &InputField::_readOnly);
  d.Optional("textComponent", &InputField::_textComponent);
  d.Optional("placeholder", &InputField::_placeholder);
  d.Optional("onValueChanged", &InputField::_onValueChanged);
  d.Optional("onEndEdit", &InputField::_onEndEdit);
  d.Optional("selectionColor", &InputField::_selectionColor);
  // Uses its own setter, because the limit and validation may not be loaded yet when the text
  // arrives.
  d.Property("text", &InputField::GetText, &InputField::SetAuthoredText);
}

int InputField::Length(const std::string& utf8) { return static_cast<int>(Characters(utf8).size()); }

std::string InputField::Filter(const std::string& current, const std::string& typed, CharacterValidation validation,
                               int limit, const CharacterFilter& filter) {
  // The current text is taken as it is; only typed characters are tested. The list mirrors the
  // growing result, so each character is judged after those accepted before it.
  std::vector<std::string> chars = Characters(current);
  std::string out = current;
  for (const std::string& ch : Characters(typed)) {
    // A full field stops the loop, while a refused character is merely skipped. With Integer and a
    // limit of 4, "12" plus "3x45" becomes "1234".
    if (limit > 0 && static_cast<int>(chars.size()) >= limit) break;
    if (!Admits(chars, ch, validation)) continue;
    if (filter && !filter(out, ch)) continue;
    chars.push_back(ch);
    out += ch;
  }
  return out;
}

void InputField::SetCharacterFilter(CharacterFilter filter) {
  _filter = std::move(filter);
  // Existing text has to meet the new rule as well, so it is filtered again.
  Set(_text, true);
}

void InputField::SetCharacterLimit(int limit) {
  // A negative limit becomes 0, which means no limit.
  _characterLimit = std::max(0, limit);
  Set(_text, true);
}

void InputField::Set(std::string text, bool notify) {
  // Starts from empty text so that every character is checked again, including rules that depend
  // on position such as a leading minus.
  std::string filtered = Filter("", text, _validation, _characterLimit, _filter);
  const bool changed = filtered != _text;
  _text = std::move(filtered);
  Show();
  if (changed && notify) _onValueChanged.Invoke(_text);
}

// Stored unfiltered and without an event; OnCreated filters it later.
void InputField::SetAuthoredText(std::string text) { _text = std::move(text); }

void InputField::Show() {
  if (Text* text = _textComponent.Get()) {
    // Markup typed by the user must appear as typed rather than be interpreted.
    text->SetRichTextEnabled(false);
    text->SetText(_text);
  }
  if (Graphic* placeholder = _placeholder.Get()) placeholder->SetEnabled(_text.empty());
}

void InputField::OnCreated() {
  Selectable::OnCreated();
  // The initial text is filtered and shown without raising a change event.
  Set(_text, false);
}

bool InputField::IsCaretVisible() const {
  // With a period of 1 second, an edit begun at 10.0 shows the caret at 10.3 but not at 11.7,
  // where the remainder is 0.7.
  return _editing && std::fmod(Time::RealTime() - _caretStart, CaretBlinkPeriod) < CaretBlinkPeriod / 2.0;
}

void InputField::ShowEditMarks(bool editing) {
  Text* text = _textComponent.Get();
  if (!text) return;
  // Default marks are sent when not editing, which clears the caret and highlight.
  Text::EditMarks marks;
  if (editing) {
    marks.caret = IsCaretVisible();
    marks.highlight = _allSelected && !_text.empty();
    marks.highlightColor = _selectionColor;
  }
  text->SetEditMarks(marks);
}

void InputField::OnSelect() {
  Selectable::OnSelect();
  if (IsInteractable() && !_readOnly) {
    _editing = true;
    _allSelected = true;
    _caretStart = Time::RealTime();
  }
  ShowEditMarks(_editing);
}

void InputField::OnDeselect() {
  Selectable::OnDeselect();
  EndEdit();
}

void InputField::OnDisabled() {
  Selectable::OnDisabled();
  ShowEditMarks(false);  // shown again by the next frame it runs while still edited
}

void InputField::EndEdit() {
  // Makes the end event fire once per edit, even when several paths lead here.
  if (!_editing) return;
  // The state is cleared before the event, so a listener already finds the field unfocused.
  _editing = false;
  _allSelected = false;
  ShowEditMarks(false);
  _onEndEdit.Invoke(_text);
}

// An edit by the keyboard: ends the whole-text selection and restarts the caret's blink.
void InputField::Edited(std::string text) {
  _allSelected = false;
  _caretStart = Time::RealTime();
  // Typing that changes nothing still drops the selection and restarts the blink, but raises no
  // event.
  if (text == _text) return;
  _text = std::move(text);
  Show();
  _onValueChanged.Invoke(_text);
}

void InputField::OnFrame() {
  if (!_editing) return;
  // Either condition can change in the middle of an edit, so it is checked each frame before any
  // key is read.
  if (!IsInteractable() || _readOnly) {
    EndEdit();
    return;
  }
  if (Input::GetKeyDown("Backspace") && !_text.empty()) {
    // Stays empty when everything is selected, so Backspace clears the field; otherwise a whole
    // character is removed, never a single byte of one.
    std::string shorter;
    if (!_allSelected) {
      std::vector<std::string> chars = Characters(_text);
      chars.pop_back();
      for (const std::string& ch : chars) shorter += ch;
    }
    Edited(std::move(shorter));
  }
  const std::string& typed = Input::TypedText();
  if (!typed.empty()) {
    // Runs after Backspace, so text typed in the same frame continues from the shortened text.
    std::string next = Filter(_allSelected ? std::string() : _text, typed, _validation, _characterLimit, _filter);
    if (!(_allSelected && next.empty())) Edited(std::move(next));  // refused characters keep the selection
  }
  if (Input::GetKeyDown("Return")) {
    if (EventSystem* system = EventSystem::Current(); system && system->Selected() == &GetSceneObject()) {
      system->SetSelected(nullptr);  // ends the edit through OnDeselect
    } else {
      EndEdit();
    }
  }
  // Refreshed each frame because the caret depends on time. The flag is tested again since Return,
  // or a listener, may have ended the edit above.
  if (_editing) ShowEditMarks(true);
}

}  // namespace ui
}  // namespace engine

ENGINE_REGISTER_ENUM(engine::ui::CharacterValidation, "CharacterValidation",
                     {{"None", engine::ui::CharacterValidation::None},
                      {"Integer", engine::ui::CharacterValidation::Integer},
                      {"Decimal", engine::ui::CharacterValidation::Decimal},
                      {"Alphanumeric", engine::ui::CharacterValidation::Alphanumeric},
                      {"Name", engine::ui::CharacterValidation::Name}})
ENGINE_REGISTER_COMPONENT(engine::ui::InputField, "InputField")
ENGINE_REGISTER_METHOD(engine::ui::InputField, "SetText", &engine::ui::InputField::SetText)
