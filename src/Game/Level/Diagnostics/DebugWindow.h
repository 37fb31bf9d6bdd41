#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/content/TypeDescription.h"
#include "engine/ui/Text.h"

namespace Level {

// The debug window of a level, for developers and testers: nothing of it works while cheats are
// off. ToggleKey opens and closes it; its buttons grant 1000 of each of the level's cheat
// resources, set the game speed (0.2, 1 or 3), mark the next unfinished campaign level complete
// with three stars (sending LevelUnlockEvent) and win the level. ResourcesKey and SpeedKey grant
// the resources and step through the speeds without opening it.
class DebugWindow : public engine::Behaviour {
 public:
  static constexpr const char* ToggleKey = "F4";
  static constexpr const char* ResourcesKey = "F5";
  static constexpr const char* SpeedKey = "F6";

  // Authored fields: window (the object shown and hidden), speedLabel (optional: the speed shown).
  static void Describe(engine::TypeDescription<DebugWindow>& d);

  void OnEnabled() override;
  void OnFrame() override;

  bool Shown() const { return _shown; }
  void SetShown(bool shown);
  void Show() { SetShown(true); }
  void Close() { SetShown(false); }

  void GrantResources();
  void SlowSpeed();
  void NormalSpeed();
  void FastSpeed();
  // Answers the scene marked complete, or empty when none was left or cheats are off.
  std::string UnlockNextLevel();
  void WinLevel();

  // The campaign's level scenes ("Level N") of the project, by number.
  static std::vector<std::string> CampaignLevelScenes();

 private:
  void WriteSpeed();

  engine::Ref<engine::SceneObject> _window;
  engine::Ref<engine::ui::Text> _speedLabel;
  bool _shown = false;
};

}  // namespace Level
