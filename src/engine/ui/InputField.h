#pragma once

#include <functional>
#include <string>

#include "engine/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

namespace engine {
namespace ui {

// Which characters an input field admits.
//   None          any printable character
//   Integer       digits, and a minus sign first
//   Decimal       digits, a minus sign first and one decimal point
//   Alphanumeric  ASCII letters and digits
//   Name          letters (any script), digits, spaces (not first, not two in a row), ' - _
enum class CharacterValidation { None, Integer, Decimal, Alphanumeric, Name };

// A one-line text entry. Pressing it selects it; while selected it takes the text typed on the
// keyboard (Input::TypedText), "Backspace" removes the last character, and "Return" (or a press
// elsewhere) ends the edit. Selecting it selects its whole text, shown with "selectionColor" behind
// it: the first typed character then replaces the text (a character the rules refuse leaves it as
// it is) and "Backspace" clears it; after that typing goes on at the end. While it is edited a
// caret blinks after the text, in the text's colour (half a second on, half off, on real time,
// restarting on every edit). Characters the validation refuses and those beyond
// "characterLimit" (0: no limit; counted in characters, not bytes) are dropped; control characters
// never enter. Every change raises onValueChanged with the text, the end of an edit onEndEdit.
// The text shows in "textComponent" (as plain text) and "placeholder" shows while it is empty.
//
//   {"type": "InputField", "textComponent": "#nameText/Text", "placeholder": "#hint/Text",
//    "characterLimit": 16, "characterValidation": "Name", "selectionColor": "#7FB8D6C0",
//    "onValueChanged": [{"target": "#newPlayer", "component": "NewPlayerWindow", "method": "OnInputChange"}]}
class InputField : public Selectable {
 public:
  // A further rule set by code: whether `character` may follow `textSoFar` (both UTF-8). It applies
  // after the validation, to typed and set text alike.
  using CharacterFilter = std::function<bool(const std::string& textSoFar, const std::string& character)>;

  static void Describe(TypeDescription<InputField>& d);

  const std::string& GetText() const { return _text; }
  // Filtered and cut to the limit like typed text; raises onValueChanged when the text changes.
  void SetText(std::string text) { Set(std::move(text), true); }
  void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }
  int CharacterLimit() const { return _characterLimit; }
  void SetCharacterLimit(int limit);
  CharacterValidation Validation() const { return _validation; }
  void SetValidation(CharacterValidation validation) { _validation = validation; }
  // Refilters the text with the new rule (raising onValueChanged when that changes it); an empty
  // filter admits every character the validation admits.
  void SetCharacterFilter(CharacterFilter filter);
  // The text that shows the field's text (and its caret and selection), and what shows while it is empty.
  void SetTextComponent(Text* text) {
    if (Text* old = _textComponent.Get(); old && old != text) old->SetEditMarks({});
    _textComponent = text;
    Show();
  }
  void SetPlaceholder(Graphic* placeholder) {
    _placeholder = placeholder;
    Show();
  }
  bool ReadOnly() const { return _readOnly; }
  void SetReadOnly(bool readOnly) { _readOnly = readOnly; }
  bool IsFocused() const { return _editing; }
  // Whether the whole text is selected (from the selection until the first edit).
  bool IsTextSelected() const { return _editing && _allSelected; }
  // Whether the blinking caret is in its visible half.
  bool IsCaretVisible() const;
  Color SelectionColor() const { return _selectionColor; }
  void SetSelectionColor(Color color) { _selectionColor = color; }
  // The caret's blink: visible for the first half of each period.
  static constexpr double CaretBlinkPeriod = 1.0;
  UIEvent<std::string>& OnValueChanged() { return _onValueChanged; }
  UIEvent<std::string>& OnEndEdit() { return _onEndEdit; }

  // What `text` becomes when typed at the end of `current` under these rules.
  static std::string Filter(const std::string& current, const std::string& typed, CharacterValidation validation,
                            int limit, const CharacterFilter& filter = {});
  // Characters (UTF-8 code points) in a string.
  static int Length(const std::string& utf8);

  void OnCreated() override;
  void OnFrame() override;
  void OnSelect() override;
  void OnDeselect() override;
  void OnDisabled() override;

 private:
  void Set(std::string text, bool notify);
  void SetAuthoredText(std::string text);
  void Show();
  void ShowEditMarks(bool editing);
  void Edited(std::string text);
  void EndEdit();

  std::string _text;
  int _characterLimit = 0;
  CharacterValidation _validation = CharacterValidation::None;
  CharacterFilter _filter;
  bool _readOnly = false;
  Ref<Text> _textComponent;
  Ref<Graphic> _placeholder;
  UIEvent<std::string> _onValueChanged;
  UIEvent<std::string> _onEndEdit;
  Color _selectionColor{0.498f, 0.722f, 0.839f, 0.75f};
  bool _editing = false;
  bool _allSelected = false;
  double _caretStart = 0.0;  // real time the caret's blink started from
};

}  // namespace ui
}  // namespace engine
