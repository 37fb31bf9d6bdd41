#pragma once

#include "Game/Main/Window.h"

namespace Main {

// The window of the list of guides. It opens like any window but shows its content at once.
class GuidesListWindow : public Window {
 public:
  static void Describe(engine::TypeDescription<GuidesListWindow>& d);

  void Show() override;
};

}  // namespace Main
