#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "engine/render/Rect.h"

namespace Vantor::Game::LevelObject {
class LevelObject;
}
namespace Vantor::Game::TaskManagement {
class Task;
}

namespace Level::Autoplay {

class AutoplayDecisions;

// A bot that plays through the same input path as a person: it moves the pointer, clicks level
// objects and picks ring-menu buttons by clicking them; on the win window it presses the button
// back to the map, it reads and closes the briefing, dialogs, tutorial steps and achievements, orders
// only what a tutorial step allows, and on the map it double-clicks the selected level. It uses every
// bonus button as soon as it is ready. Its decisions come from
// AutoplayStrategy. It survives scene loads so that it can play a campaign.
class AutoplayBot : public engine::Behaviour {
 public:
  struct LevelRow {
    std::string scene;
    float levelTime = 0.0f;
    int stars = 0;
  };

  // Frames between two actions: a person does not click sixty times a second either.
  static constexpr int kActionFrames = 6;

  // With campaign play the bot goes back to the map after each win; without, it stops there.
  void SetCampaign(bool campaign) { _campaign = campaign; }
  // Where more than one order is worth giving, the bot gives the one these decisions choose and
  // records what it gave there (they must outlive the bot's play); without, it gives its first.
  void SetDecisions(AutoplayDecisions* decisions) { _decisions = decisions; }
  // Single-level play: the level was won or lost. Campaign play: every level button on the map is
  // played (or the bot found nothing more to do there).
  bool Finished() const { return _finished; }
  const std::vector<LevelRow>& Results() const { return _results; }
  // What the bot last did or waits for, for the log and the report.
  const std::string& Status() const { return _status; }

  void OnCreated() override;
  void OnFrame() override;

 private:
  void PlayLevel();
  // Closes the briefing, the dialog or the tutorial step on screen; false when none is.
  bool ReadStory();
  bool LeaveLevel();
  bool PlayMap();
  void OrderNext();
  bool PickFromRing();
  // Taps an object that click damage breaks; true when it did.
  bool StrikeDamageable();
  // Clicks a ready bonus button whose bonus the stock can pay for, as a person would.
  bool UseBonus();
  // Queues a move to the point, then a click there in the following frame.
  void ClickAt(engine::Vector2 screen, bool twice = false);
  // Holds the map's scroll arrow towards a button outside the part of the map between the arrows;
  // false when the button is in view (or the map cannot scroll further), so it can be clicked.
  bool ScrollTowards(const engine::Rect& button);
  // A level object outside the view: drags the view towards it with the right button, as a person
  // would. False when it is in view (or there is no camera to move).
  bool PanTowards(Vantor::Game::LevelObject::LevelObject& object);
  // A point on the screen where a click reaches this object and no other, and no UI covers it.
  std::optional<engine::Vector2> ClickPoint(Vantor::Game::LevelObject::LevelObject& object) const;
  void Wait(int frames) { _waitFrames = frames; }

  bool _campaign = false;
  AutoplayDecisions* _decisions = nullptr;
  bool _finished = false;
  int _waitFrames = 0;
  std::string _status;
  std::string _recordedScene;
  std::vector<LevelRow> _results;
  engine::Ref<Vantor::Game::LevelObject::LevelObject> _wantedObject;
  const Vantor::Game::TaskManagement::Task* _wantedTask = nullptr;
  int _ringWaits = 0;
  int _idleDecisions = 0;
  int _scrollHolds = 0;
  int _pans = 0;  // drags of the view since the last click on a level object
};

}  // namespace Level::Autoplay
