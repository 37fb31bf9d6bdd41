#pragma once

#include <string>

#include "Game/Map/LevelUnlockEvent.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/content/TypeDescription.h"

namespace Main {

// The rating prompt on the map:
//
//   {"type": "RateUsWindow", "window": "#rateBox", "rateEvent": "rate_us",
//    "androidUrl": "market://details?id=...", "iOSUrl": "itms-apps://...", "desktopUrl": "https://..."}
//
// It opens the first time the map shows after "Level 7" is complete, and then once every PERIOD
// unlocked levels until the player has rated. Rating opens the store page of the platform (only
// https and store addresses) and reports the rating event.
class RateUsWindow : public engine::Behaviour {
 public:
  static constexpr int PERIOD = 10;
  static constexpr std::string_view ShowedAfter7Key = "ShowedAfter7";
  static constexpr std::string_view RatedKey = "Rated";
  static constexpr std::string_view PassLevelsKey = "PassLevels";
  static constexpr std::string_view LevelName = "Level 7";

  static void Describe(engine::TypeDescription<RateUsWindow>& d);

  void Show();
  void Rate();
  void Close();
  // Take the prompt's canvas off the screen and back, leaving it open or closed.
  void Hide();
  void UnHide();

  bool IsShown() const;
  // The store address for this platform.
  const std::string& StoreAddress() const;

  void OnCreated() override;
  void OnFirstFrame() override;
  void OnDestroyed() override;

  engine::Ref<engine::SceneObject> window;
  bool showedAfter7 = false;
  std::string rateEvent;
  std::string androidUrl;
  std::string iOSUrl;
  std::string desktopUrl;

 private:
  engine::Routine Prepare();
  void OnLevelUnlock(const Map::LevelUnlockEvent& event);
  void PeriodicCheck();
  void FirstTimeCheck();
  void SetCanvasEnabled(bool enabled);

  bool _listening = false;
  std::string _eventId;
  std::string _address;
};

}  // namespace Main
