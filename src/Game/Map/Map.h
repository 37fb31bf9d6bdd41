#pragma once

#include <string>
#include <vector>

#include "Game/Map/LevelButton.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/content/TypeDescription.h"
#include "engine/ui/Image.h"

namespace Map {

// The world map scene's controller. Before its first frame it saves the player (opening the map
// records an empty result for every listed level), hooks a click handler on every level button and
// selects the last open regular level in list order. A click on an open button moves the selection
// marker to it; a second click on the selected level within 0.2 s plays it, as does the play button
// (PlayLevel). Nothing is kept between visits.
//
//   {"type": "Map", "levelButtons": ["#level1/LevelButton", "#level2/LevelButton"],
//    "selectedLevelImage": "#marker/Image"}
class Map : public engine::Behaviour {
 public:
  static constexpr float DoubleClickSeconds = 0.2f;

  // Authored fields: levelButtons (required), selectedLevelImage.
  static void Describe(engine::TypeDescription<Map>& d);

  void OnCreated() override;
  void OnFirstFrame() override;
  void OnDestroyed() override;

  // Switches to the selected level's scene; nothing while none is selected.
  void PlayLevel();
  // The selection step for a button: locked buttons are ignored; a second click on the selected
  // level within 0.2 s plays it; otherwise the button's level becomes the selection.
  void SelectLevel(LevelButton& button);
  // The map's lock, set by the tutorials that guide the player elsewhere on the map. Level
  // selection does not consult it.
  void Lock() { _locked = true; }
  void Unlock() { _locked = false; }
  bool Locked() const { return _locked; }
  // For the diagnostics: marks the first listed level whose result is incomplete as complete with
  // three stars, saves the player and sends LevelUnlockEvent.
  void UnlockNextLevel();
  // The same over the level scenes given, in their order (the debug window of a level gives the
  // campaign's): answers the scene marked complete, or empty when every one was complete already.
  static std::string UnlockFirstIncomplete(const std::vector<std::string>& levelScenes);

  const std::string& SelectedLevel() const { return _selectedLevel; }
  std::vector<LevelButton*> LevelButtons() const;

 private:
  void Detach();

  std::vector<engine::Ref<LevelButton>> _levelButtons;
  engine::Ref<engine::ui::Image> _selectedLevelImage;
  float _lastClickTime = 0.0f;
  std::string _selectedLevel;
  bool _locked = false;
  // The click handlers hooked on the level buttons, to take them off again.
  std::vector<std::pair<engine::Ref<engine::ui::Button>, int>> _clickListeners;
};

}  // namespace Map
