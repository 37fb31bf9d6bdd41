/*
 * Shows the store's player names in a fixed set of slots, a page at a time, and acts on the slot
 * whose toggle is on. The page number and the slot count turn a slot into an index in the name
 * list, and UpdateUI redraws everything from that list. It also records the names and the active
 * player it drew, which OnFrame compares with the store to notice changes made elsewhere. Deleting
 * and switching go through SelectedSlot and NameInSlot.
 */
#include "Game/Main/Profiles.h"

#include <algorithm>

#include "Game/Level/ActivePlayer.h"
#include "Game/Main/PlayerName.h"
#include "Game/Main/ProfileSettings.h"
#include "Game/Profile/KestraPlayerProfile.h"
#include "Vantor/Common/Profiles/ProfileManager.h"
#include "engine/Methods.h"
#include "engine/content/Registration.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Main {

using Profile::KestraPlayerProfile;
using Vantor::Common::Profiles::ProfileManager;

namespace {
// Asked from the store at each use, so the count and the names follow the current list.
const std::vector<std::string>& Names() { return ProfileSettings::Store().GetProfileNames(); }
int Count() { return static_cast<int>(Names().size()); }
}  // namespace

void Profiles::Describe(engine::TypeDescription<Profiles>& d) {
  d.Base<Window>();
  d.Field("playerStrings", &Profiles::_playerStrings);
  d.Optional("addPlayer", &Profiles::_addPlayer);
  d.Optional("deletePlayer", &Profiles::_deletePlayer);
  d.Optional("toggleGroup", &Profiles::_toggleGroup);
  d.Optional("previousPage", &Profiles::_previousPage);
  d.Optional("nextPage", &Profiles::_nextPage);
}

int Profiles::PageCount() const {
  const int slots = std::max(1, SlotCount());
  // Division rounded up: 7 players in 3 slots give (7 + 2) / 3 = 3 pages. An empty list still has
  // one page, and the inner max keeps a window without slots from dividing by zero.
  return std::max(1, (Count() + slots - 1) / slots);
}

std::string Profiles::NameInSlot(int slot) const {
  // With 3 slots, slot 2 of page 1 is index 5. Slots past the end of the list on the last page
  // give an empty name.
  const int index = _page * SlotCount() + slot;
  if (slot < 0 || slot >= SlotCount() || index >= Count()) return {};
  return Names()[static_cast<std::size_t>(index)];
}

void Profiles::ShowPageOf(const std::string& name) {
  const auto& names = Names();
  const auto found = std::find(names.begin(), names.end(), name);
  // An unknown name falls back to the first page. With 3 slots, index 4 lies on page 1.
  const int index = found == names.end() ? 0 : static_cast<int>(found - names.begin());
  _page = SlotCount() > 0 ? index / SlotCount() : 0;
}

void Profiles::Show() {
  Window::Show();
  const auto& active = ProfileSettings::Store().ActiveProfileName();
  ShowPageOf(active.value_or(std::string()));
  UpdateUI();
}

void Profiles::OnFrame() {
  const engine::SceneObject* content = Content();
  // A hidden window does no work; Show brings it up to date when it opens.
  if (content == nullptr || !content->ActiveSelf()) return;
  const std::string active = ProfileSettings::Store().ActiveProfileName().value_or(std::string());
  // Without this comparison each frame would redraw and set the toggles back to the active player,
  // undoing a choice not yet confirmed.
  if (_shownNames == Names() && _shownActive == active) return;
  ShowPageOf(active);
  UpdateUI();
}

void Profiles::UpdateUI() {
  const int count = Count();
  _shownNames = Names();
  _shownActive = ProfileSettings::Store().ActiveProfileName().value_or(std::string());
  // The list may have shrunk: on page 2 with 3 slots, a drop from 7 players to 6 leaves 2 pages,
  // so the page becomes 1.
  _page = std::clamp(_page, 0, PageCount() - 1);
  if (engine::ui::Button* add = _addPlayer.Get()) add->SetInteractable(count < SlotCount());
  if (engine::ui::Button* remove = _deletePlayer.Get()) remove->SetInteractable(count > 1);
  if (engine::ui::Button* previous = _previousPage.Get()) {
    // With a single page the buttons are hidden altogether; otherwise they are only disabled at
    // either end.
    previous->GetSceneObject().SetActive(PageCount() > 1);
    previous->SetInteractable(_page > 0);
  }
  if (engine::ui::Button* next = _nextPage.Get()) {
    next->GetSceneObject().SetActive(PageCount() > 1);
    next->SetInteractable(_page + 1 < PageCount());
  }
  const auto& active = ProfileSettings::Store().ActiveProfileName();
  for (int slot = 0; slot < SlotCount(); ++slot) {
    engine::SceneObject* object = _playerStrings[static_cast<std::size_t>(slot)].Get();
    if (object == nullptr) continue;
    const int index = _page * SlotCount() + slot;
    auto* toggle = object->GetComponentInChildren<engine::ui::Toggle>(true);
    if (index >= count) {
      // Cleared before the slot is hidden, so an unused slot does not keep an old selection.
      if (toggle) toggle->SetIsOnWithoutNotify(false);
      object->SetActive(false);
      continue;
    }
    const std::string& name = Names()[static_cast<std::size_t>(index)];
    object->SetActive(true);
    if (auto* text = object->GetComponentInChildren<engine::ui::Text>(true)) {
      text->SetRichTextEnabled(false);
      text->SetText(name);
    }
    // Set without notifying, so a redraw does not count as a choice by the player. With no active
    // player all toggles go off.
    if (toggle) toggle->SetIsOnWithoutNotify(active && *active == name);
  }
}

void Profiles::NextPage() {
  if (_page + 1 >= PageCount()) return;
  ++_page;
  UpdateUI();
}

void Profiles::PreviousPage() {
  if (_page == 0) return;
  --_page;
  UpdateUI();
}

int Profiles::SelectedSlot() const {
  // The group's first active toggle decides when there is one. Without a group, or with none
  // active in it, the first visible slot whose toggle is on is taken.
  engine::ui::Toggle* on = nullptr;
  if (const engine::ui::ToggleGroup* group = _toggleGroup.Get()) {
    const auto active = group->ActiveToggles();
    if (!active.empty()) on = active.front();
  }
  for (int slot = 0; slot < SlotCount(); ++slot) {
    const engine::SceneObject* object = _playerStrings[static_cast<std::size_t>(slot)].Get();
    if (object == nullptr || !object->ActiveSelf()) continue;
    auto* toggle = object->GetComponentInChildren<engine::ui::Toggle>();
    if (toggle == nullptr) continue;
    // When the group names a toggle, only the slot holding that very toggle matches; if no visible
    // slot holds it, the result is -1.
    if (on != nullptr ? toggle == on : toggle->IsOn()) return slot;
  }
  return -1;
}

void Profiles::DeleteSelectedPlayer() {
  const int slot = SelectedSlot();
  // The last remaining player cannot be deleted, even if this is called while the button is
  // disabled.
  if (slot < 0 || Count() < 2) return;
  ProfileSettings::Store().DeleteProfile<KestraPlayerProfile>(NameInSlot(slot));
  // The active player may be a different one after the deletion, so the settings are applied
  // afresh from whichever is active now.
  if (const KestraPlayerProfile* player = ::Level::ActivePlayer()) {
    ProfileSettings::ApplyVolumes(*player);
    ProfileSettings::ApplyCursor(*player);
  }
  PlayerName::UpdateGreeting();
  UpdateUI();
}

void Profiles::ChangeSelectedPlayer() {
  const int slot = SelectedSlot();
  if (slot >= 0) {
    // Read before the switch: the new player's wish is compared with the mode the screen really
    // had, and the window mode is applied only if they differ.
    const bool fullscreen = engine::Screen::Fullscreen();
    ProfileSettings::Store().SetActiveProfile<KestraPlayerProfile>(NameInSlot(slot));
    if (const KestraPlayerProfile* player = ::Level::ActivePlayer()) {
      ProfileSettings::ApplyVolumes(*player);
      ProfileSettings::ApplyCursor(*player);
      if (fullscreen != player->Fullscreen()) ProfileSettings::ApplyWindowMode(*player);
    }
  }
  // Closes even when no slot is on; the active player then stays as it was.
  Close();
  // If the chosen file could not be read, the greeting is left to ProfileErrorWindow, which
  // updates it after moving to the unnamed profile.
  if (!ProfileManager::CurrentProfileCorrupted()) PlayerName::UpdateGreeting();
}

}  // namespace Main

// Close is the base method, so closing this way leaves the active player unchanged whatever slot
// is on.
ENGINE_REGISTER_COMPONENT(Main::Profiles, "Profiles")
ENGINE_REGISTER_METHOD(Main::Profiles, "Show", &Main::Profiles::Show)
ENGINE_REGISTER_METHOD(Main::Profiles, "Close", &Main::Window::Close)
ENGINE_REGISTER_METHOD(Main::Profiles, "UpdateUI", &Main::Profiles::UpdateUI)
ENGINE_REGISTER_METHOD(Main::Profiles, "DeleteSelectedPlayer", &Main::Profiles::DeleteSelectedPlayer)
ENGINE_REGISTER_METHOD(Main::Profiles, "ChangeSelectedPlayer", &Main::Profiles::ChangeSelectedPlayer)
ENGINE_REGISTER_METHOD(Main::Profiles, "NextPage", &Main::Profiles::NextPage)
ENGINE_REGISTER_METHOD(Main::Profiles, "PreviousPage", &Main::Profiles::PreviousPage)
