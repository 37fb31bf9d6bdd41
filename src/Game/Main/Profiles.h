#pragma once

#include <string>
#include <vector>

#include "Game/Main/Window.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ToggleGroup.h"

namespace Main {

// Chooses or deletes a player:
//
//   {"type": "Profiles", "window": "#playersBox", "playerStrings": ["#slot0", "#slot1", "#slot2"],
//    "addPlayer": "#add/Button", "deletePlayer": "#delete/Button", "toggleGroup": "#slots/ToggleGroup",
//    "previousPage": "#up/Button", "nextPage": "#down/Button"}
//
// Each slot is an object with a Text and a Toggle below it. Slot i shows the i-th player of the page
// with its toggle on when that is the active player. When there are more players than slots (player
// files found in the folder join the list), the page buttons move through them a page at a time.
// Adding is possible while there are fewer players than slots, deleting while there are two or more.
class Profiles : public Window {
 public:
  static void Describe(engine::TypeDescription<Profiles>& d);

  void Show() override;
  // Refreshes the slots and buttons from the player list.
  void UpdateUI();
  // Deletes the player whose slot is on; nothing when none is.
  void DeleteSelectedPlayer();
  // Switches to the player whose slot is on (saving the current one), applies their settings and
  // closes.
  void ChangeSelectedPlayer();
  void NextPage();
  void PreviousPage();

  // An open window follows changes of the player list made behind it (a player added from it).
  void OnFrame() override;

  int Page() const { return _page; }
  int PageCount() const;
  int SlotCount() const { return static_cast<int>(_playerStrings.size()); }
  // The player shown in a slot of the current page, or empty.
  std::string NameInSlot(int slot) const;

 private:
  // The slot whose toggle is on, or -1.
  int SelectedSlot() const;
  void ShowPageOf(const std::string& name);

  std::vector<engine::Ref<engine::SceneObject>> _playerStrings;
  engine::Ref<engine::ui::Button> _addPlayer;
  engine::Ref<engine::ui::Button> _deletePlayer;
  engine::Ref<engine::ui::ToggleGroup> _toggleGroup;
  engine::Ref<engine::ui::Button> _previousPage;
  engine::Ref<engine::ui::Button> _nextPage;
  int _page = 0;
  std::vector<std::string> _shownNames;
  std::string _shownActive;
};

}  // namespace Main
