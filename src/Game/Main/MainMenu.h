#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/content/TypeDescription.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"

namespace Main {

// The root of the main menu scene:
//
//   {"type": "MainMenu", "version": "#version/Text", "versionText": "1.0", "cursor": "sprites/Main/Cursor",
//    "cursorHotspot": [4, 4]}
//
// The main menu can be the first scene of a run: when created it fixes the profiles directory and
// makes sure a player is active, loads the chosen language when none is loaded yet (then shows
// every text of the scene in it) and applies the player's volumes and cursor. The version shows
// only while the diagnostics are on. "cursor" is the game's own pointer (hotspot in its pixels from
// the top left), used unless the player chose the system pointer.
class MainMenu : public engine::Behaviour {
 public:
  static constexpr std::string_view MapScene = "Map";

  static void Describe(engine::TypeDescription<MainMenu>& d);

  // The play button: to the world map, or to the first level while the game has no map.
  void Play();
  // The quit button: ends the application (the profile store saves on the way out).
  void Quit();
  // Where Play leads: "Map" when the project has it, else its first scene other than the
  // start-up and menu scenes; empty when there is none.
  static std::string PlayScene();

  void OnCreated() override;

 private:
  engine::Routine PrepareTexts();

  engine::Ref<engine::ui::Text> _version;
  std::string _versionText;
  const engine::Sprite* _cursor = nullptr;
  engine::Vector2 _cursorHotspot{};
};

}  // namespace Main
