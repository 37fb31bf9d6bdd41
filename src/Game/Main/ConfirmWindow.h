#pragma once

#include "Game/Main/Window.h"
#include "engine/ui/UIEvent.h"

namespace Main {

// A question with Yes and No before a step that cannot be taken back (quitting the game, skipping a
// level). Yes closes the window and then runs the authored calls of "onConfirm"; No and the Escape
// key only close it.
//
//   {"type": "ConfirmWindow", "window": "#box",
//    "onConfirm": [{"target": "#menu", "component": "MainMenu", "method": "Quit"}]}
class ConfirmWindow : public Window {
 public:
  // Authored fields: those of Window, onConfirm.
  static void Describe(engine::TypeDescription<ConfirmWindow>& d);

  void Confirm();
  void OnFrame() override;

  engine::ui::UIEvent<>& OnConfirm() { return _onConfirm; }

 private:
  engine::ui::UIEvent<> _onConfirm;
};

}  // namespace Main
