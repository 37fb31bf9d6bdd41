#pragma once

#include <string>

#include "Game/Main/Window.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace Main {

// Creates a player:
//
//   {"type": "NewPlayerWindow", "window": "#newPlayerBox", "inputField": "#nameField/InputField",
//    "cancelButton": "#cancel/Button", "okButton": "#ok/Button", "difficultWIndow": "#difficulty/Difficulty"}
//
// On a fresh installation (the unnamed profile is active) it opens by itself once the progress
// screen has gone, and cannot be cancelled. The name field takes only characters a player's file
// name may hold; confirm is possible only for a name the profile store accepts that no player has
// in any letter case. Confirming names the unnamed profile, or creates a new player (saving the
// current one), and leads on to the difficulty window.
//
// When the store cannot write the player (a profiles folder the game may not write), the optional
// "saveErrorText" is shown and cancel is allowed: the player goes on without saving, or quits from
// the menu behind.
class NewPlayerWindow : public Window {
 public:
  static void Describe(engine::TypeDescription<NewPlayerWindow>& d);

  void Show() override;
  // Every edit of the name field.
  void OnInputChange();
  // The confirm button.
  void CreatePlayer();

  engine::ui::InputField* InputField() const { return _inputField.Get(); }
  // The store refused to write the new player.
  bool CannotSave() const { return _cannotSave; }

  void OnCreated() override;
  void OnFirstFrame() override;

 private:
  engine::Routine ShowWhenReady();
  engine::Routine ShowDifficultyWhenClosed();
  void UpdateButtons();

  engine::Ref<engine::ui::InputField> _inputField;
  engine::Ref<engine::ui::Button> _cancelButton;
  engine::Ref<engine::ui::Button> _okButton;
  engine::Ref<Window> _difficultWIndow;
  engine::Ref<engine::ui::Text> _saveErrorText;
  bool _cannotSave = false;
};

}  // namespace Main
