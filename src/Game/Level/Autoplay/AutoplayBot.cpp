#include "Game/Level/Autoplay/AutoplayBot.h"

#include <algorithm>

#include "Game/Level/Autoplay/AutoplayDecisions.h"
#include "Game/Level/Autoplay/AutoplayStrategy.h"
#include "Game/Level/ContextMenu/ContextMenu.h"
#include "Game/Level/ContextMenu/ITutorialTaskLock.h"
#include "Game/Level/ActivePlayer.h"
#include "Game/Level/Bonuses/BonusButton.h"
#include "Game/Level/KestraLevel.h"
#include "Game/Map/LevelButton.h"
#include "Game/Map/Map.h"
#include "Game/Map/MapScrollerButton.h"
#include "Game/Profile/KestraPlayerProfile.h"
#include "Vantor/Game/Bonuses/Bonus.h"
#include "Vantor/Game/LevelObject/Components/Health/HealthComponent.h"
#include "Vantor/Game/LevelObject/Components/Visibility/VisibilityComponent.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "Vantor/Game/TaskManagement/Task.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/content/Registration.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace Level::Autoplay {
namespace {

using ::Vantor::Game::LevelObject::LevelObject;

// The active, interactable button whose click calls this method, as a person finds it by its look.
engine::ui::Button* ButtonCalling(const std::string& method) {
  // The match is on the method name stored in the button's click calls, so renaming such a method
  // also means changing the strings passed in here. The first match wins, and null means that no
  // such button can be pressed at the moment.
  for (engine::ui::Button* button : engine::World::Current()->FindObjectsOfType<engine::ui::Button>()) {
    if (!button->IsActiveAndEnabled() || !button->Interactable()) continue;
    const auto& calls = button->OnClick().Calls();
    if (std::any_of(calls.begin(), calls.end(), [&](const auto& call) { return call.method == method; })) {
      return button;
    }
  }
  return nullptr;
}

// The active, interactable button whose click calls this method of this component.
engine::ui::Button* ButtonCalling(const std::string& component, const std::string& method) {
  for (engine::ui::Button* button : engine::World::Current()->FindObjectsOfType<engine::ui::Button>()) {
    if (!button->IsActiveAndEnabled() || !button->Interactable()) continue;
    const auto& calls = button->OnClick().Calls();
    if (std::any_of(calls.begin(), calls.end(),
                    [&](const auto& call) { return call.component == component && call.method == method; })) {
      return button;
    }
  }
  return nullptr;
}

engine::Vector2 Centre(const engine::Rect& rect) { return {rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f}; }

// Sample points of a collider's shape, its centre first.
std::vector<engine::Vector2> SamplePoints(const engine::Collider2D& collider) {
  std::vector<engine::Vector2> points{collider.WorldCenter()};
  std::vector<engine::Vector2> polygon = collider.WorldPolygon();
  if (collider.IsCircle()) {
    // Points at 0.6 of the radius stay well inside the edge: a circle of radius 10 is sampled at
    // its centre and at distance 6 from it in four directions.
    const float r = collider.WorldRadius() * 0.6f;
    const engine::Vector2 c = collider.WorldCenter();
    for (engine::Vector2 d : {engine::Vector2{0, r}, {r, 0}, {-r, 0}, {0, -r}}) points.push_back({c.x + d.x, c.y + d.y});
  } else if (!polygon.empty()) {
    // This is the plain average of the corners, and it goes ahead of the collider's own centre.
    // With the average at (0, 0), a corner at (4, 2) adds the point (2, 1). In a concave shape a
    // point may fall outside, which ClickPoint checks.
    engine::Vector2 centroid{};
    for (engine::Vector2 p : polygon) centroid = {centroid.x + p.x, centroid.y + p.y};
    centroid = {centroid.x / polygon.size(), centroid.y / polygon.size()};
    points.insert(points.begin(), centroid);
    // Points between the centroid and each corner, for shapes partly covered by others.
    for (engine::Vector2 p : polygon) points.push_back({(centroid.x + p.x) / 2.0f, (centroid.y + p.y) / 2.0f});
  }
  return points;
}

}  // namespace

void AutoplayBot::OnCreated() {
  GetSceneObject().SetSurviveSceneLoads();
  // The bot plays as a player made in the main menu does: with the level tutorials on.
  if (auto* player = ActivePlayer(); player && player->GetLevelResults().empty()) {
    player->SavePersistentResourceCount("tutorial", 1.0f);
  }
}

bool AutoplayBot::ReadStory() {
  // What a person reads first and clicks away: an achievement won, the briefing, a dialog, a
  // tutorial step's button.
  static const std::pair<const char*, const char*> kStoryButtons[] = {
      {"AchievementWindow", "Close"}, {"Briefing", "Close"}, {"DialogsUI", "Hide"}, {"TutorialUI", "HideTutorial"}};
  for (const auto& [component, method] : kStoryButtons) {
    engine::ui::Button* button = ButtonCalling(component, method);
    if (!button) continue;
    // A window still opening is not yet clickable where it will be.
    engine::Rect rect = engine::ui::RectTransform::Of(button->GetSceneObject()).WorldRect();
    if (rect.width <= 1.0f || rect.height <= 1.0f) {
      Wait(kActionFrames);
      return true;
    }
    _status = std::string("reads and closes the ") + component;
    ClickAt(Centre(rect));
    Wait(kActionFrames * 2);
    return true;
  }
  return false;
}

void AutoplayBot::OnFrame() {
  if (_finished) return;
  // A wait of 6 skips the next six frames, and the seventh decides again.
  if (_waitFrames > 0) {
    --_waitFrames;
    return;
  }
  // The level or map found now may go away with the old scene, so nothing is decided during a
  // switch.
  if (engine::World::Current()->SceneSwitchPending()) return;
  if (KestraLevel* level = KestraLevel::ExistingInstance()) {
    // The star count is an optional: having one ends the level even when its value is zero.
    if (level->Complete() || level->StarsCount()) {
      if (!LeaveLevel()) Wait(kActionFrames);
      return;
    }
    PlayLevel();
    return;
  }
  if (!PlayMap()) Wait(kActionFrames);
}

void AutoplayBot::PlayLevel() {
  KestraLevel* level = KestraLevel::ExistingInstance();
  if (ReadStory()) return;
  if (!level->Started()) {
    _status = "waiting for the level to start";
    // A level started by a button: press it as a person would.
    if (auto* start = ButtonCalling("StartGame")) ClickAt(Centre(engine::ui::RectTransform::Of(start->GetSceneObject()).WorldRect()));
    Wait(kActionFrames);
    return;
  }
  if (PickFromRing()) return;
  if (StrikeDamageable()) return;
  if (UseBonus()) return;
  OrderNext();
}

bool AutoplayBot::StrikeDamageable() {
  using Vantor::Game::LevelObject::Components::Health::HealthComponent;
  using Vantor::Game::LevelObject::Components::Visibility::VisibilityComponent;
  // A person taps what cracks under the pointer (a cracked rock on the road) until it breaks.
  for (HealthComponent* health : engine::World::Current()->FindObjectsOfType<HealthComponent>()) {
    LevelObject* object = health->LevelObject();
    if (!object || !health->Active() || health->ClickDamage() <= 0.0f || health->CurrentHealth() <= 0.0f) continue;
    const auto* visibility = object->GetSceneObject().GetComponent<VisibilityComponent>();
    if (visibility && visibility->Active() && !visibility->Visible()) continue;
    std::optional<engine::Vector2> point = ClickPoint(*object);
    if (!point) continue;
    _status = "taps " + object->GetSceneObject().Name();
    ClickAt(*point);
    Wait(kActionFrames);
    return true;
  }
  return false;
}

bool AutoplayBot::UseBonus() {
  for (auto* button : engine::World::Current()->FindObjectsOfType<::Level::Bonuses::BonusButton>()) {
    if (!button->Ready() || !button->Bonus() || !button->Bonus()->CostsAvailable()) continue;
    _status = "uses the bonus " + button->Bonus()->Name();
    ClickAt(Centre(engine::ui::RectTransform::Of(button->GetSceneObject()).WorldRect()));
    Wait(kActionFrames);
    return true;
  }
  return false;
}

bool AutoplayBot::PickFromRing() {
  auto* menu = ::Level::ContextMenu::ContextMenu::ExistingInstance();
  if (!menu || !menu->IsOpen()) {
    _ringWaits = 0;
    return false;
  }
  for (const auto& item : menu->OpenItems()) {
    if (item.task == _wantedTask && item.available) {
      _status = "picks " + item.task->Name() + " from the ring";
      ClickAt(Centre(item.screenRect));
      // Once clicked, the task is no longer wanted, so a ring still open at the next decision is
      // closed rather than picked from again.
      _wantedTask = nullptr;
      Wait(kActionFrames);
      return true;
    }
  }
  // Not what was wanted (or no longer affordable): close the ring with its close button.
  if (auto* close = ButtonCalling("Clear")) {
    ClickAt(Centre(engine::ui::RectTransform::Of(close->GetSceneObject()).WorldRect()));
    Wait(kActionFrames);
    return true;
  }
  return false;
}

void AutoplayBot::OrderNext() {
  AutoplayStrategy strategy;
  std::vector<AutoplayOrder> orders = strategy.Candidates();
  if (_decisions) {
    // The orders a click could give now (a tutorial step may allow only some): the decisions pick
    // one of them to try first.
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < orders.size(); ++i) {
      if (orders[i].target && orders[i].task && ::Level::ContextMenu::ITutorialTaskLock::Allows(orders[i].task)) open.push_back(i);
    }
    if (open.size() >= 2) {
      const std::size_t chosen = open[_decisions->Choose(open.size())];
      std::rotate(orders.begin(), orders.begin() + static_cast<std::ptrdiff_t>(chosen),
                  orders.begin() + static_cast<std::ptrdiff_t>(chosen) + 1);
    }
  }
  for (const AutoplayOrder& order : orders) {
    LevelObject* target = order.target.Get();
    if (!target || !order.task) continue;
    // While a tutorial step names tasks, the context menu takes no others.
    if (!::Level::ContextMenu::ITutorialTaskLock::Allows(order.task)) continue;
    std::optional<engine::Vector2> point = ClickPoint(*target);
    if (!point) {
      if (PanTowards(*target)) {
        _status = "drags the view towards " + target->GetSceneObject().Name();
        _idleDecisions = 0;
        return;
      }
      continue;
    }
    _wantedObject = target;
    _wantedTask = order.task;
    _status = "clicks " + target->GetSceneObject().Name() + " for " + order.task->Name();
    _idleDecisions = 0;
    _pans = 0;
    ClickAt(*point);
    Wait(kActionFrames);
    return;
  }
  ++_idleDecisions;
  _status = "waits for workers or goods";
  Wait(kActionFrames * 2);
}

bool AutoplayBot::LeaveLevel() {
  KestraLevel* level = KestraLevel::ExistingInstance();
  const std::string scene = engine::World::Current()->ActiveScene().Name();
  if (_recordedScene != scene) {
    _recordedScene = scene;
    _results.push_back({scene, level->CurrentLevelTime(), level->StarsCount().value_or(0)});
    engine::Log::Message("autoplay: " + scene + " won in " + std::to_string(level->CurrentLevelTime()) + " s, " +
                         std::to_string(level->StarsCount().value_or(0)) + " star(s)");
  }
  if (!_campaign) {
    _finished = true;
    return true;
  }
  // The achievements won pop up before the win window.
  if (ReadStory()) return true;
  _status = "leaves the win window for the map";
  if (auto* map = ButtonCalling("GoToTheMap")) {
    ClickAt(Centre(engine::ui::RectTransform::Of(map->GetSceneObject()).WorldRect()));
    Wait(kActionFrames * 4);
    return true;
  }
  return false;
}

bool AutoplayBot::PlayMap() {
  auto* map = engine::World::Current()->FindObjectOfType<::Map::Map>();
  if (!map) {
    _status = "no level and no map to play";
    return false;
  }
  // A comic playing over the map is skipped, as a person in a hurry would.
  if (engine::ui::Button* skip = ButtonCalling("ComicsWindow", "Skip")) {
    const engine::Rect rect = engine::ui::RectTransform::Of(skip->GetSceneObject()).WorldRect();
    if (rect.width > 1.0f && rect.height > 1.0f) {
      _status = "skips the comic";
      ClickAt(Centre(rect));
      Wait(kActionFrames * 2);
      return true;
    }
  }
  const ::Profile::KestraPlayerProfile* player = ActivePlayer();
  // The first open level, in the map's order, that this player has not completed yet.
  for (::Map::LevelButton* button : map->LevelButtons()) {
    if (!button->IsActive()) continue;
    bool complete = false;
    if (player) {
      for (const auto& result : player->GetLevelResults(0)) {
        if (result.LevelName() == button->LevelScene() && result.Complete()) complete = true;
      }
    }
    if (complete) continue;
    const engine::Rect rect = engine::ui::RectTransform::Of(button->GetSceneObject()).WorldRect();
    if (ScrollTowards(rect)) {
      _status = "scrolls the map towards " + button->LevelScene();
      return true;
    }
    _status = "double-clicks " + button->LevelScene() + " on the map";
    // A second click within 0.2 s on the selected level plays it.
    ClickAt(Centre(rect), true);
    Wait(kActionFrames * 4);
    return true;
  }
  _status = "every open level of the map is complete";
  _finished = true;
  return true;
}

bool AutoplayBot::ScrollTowards(const engine::Rect& button) {
  // The part of the screen a person can click on: between the inner edges of the scroll arrows.
  float left = 0.0f;
  float right = static_cast<float>(engine::Screen::Width());
  ::Map::MapScrollerButton* towardsLeft = nullptr;
  ::Map::MapScrollerButton* towardsRight = nullptr;
  for (::Map::MapScrollerButton* arrow : engine::World::Current()->FindObjectsOfType<::Map::MapScrollerButton>()) {
    if (!arrow->IsActiveAndEnabled()) continue;
    const engine::Rect rect = engine::ui::RectTransform::Of(arrow->GetSceneObject()).WorldRect();
    if (arrow->ScrollDirection().x < 0.0f) {
      towardsLeft = arrow;
      // The innermost arrow edge counts. With a left arrow from x 0 to 80, a button starting at 50
      // lies partly under it and needs scrolling, while one starting at 80 does not.
      left = std::max(left, rect.x + rect.width);
    } else if (arrow->ScrollDirection().x > 0.0f) {
      towardsRight = arrow;
      right = std::min(right, rect.x);
    }
  }
  ::Map::MapScrollerButton* arrow = nullptr;
  // If the arrow for that side is missing or disabled, the pointer stays null and the caller
  // clicks the button where it is.
  if (button.x < left) arrow = towardsLeft;
  if (button.x + button.width > right) arrow = towardsRight;
  // A map that does not move under a held arrow is at its end: click what can be seen.
  constexpr int kMostHolds = 40;
  if (!arrow || _scrollHolds >= kMostHolds) {
    // The count covers one run of holds, so it starts afresh for the next button.
    _scrollHolds = 0;
    return false;
  }
  ++_scrollHolds;
  // Press the arrow, hold it a few frames, let go and look again.
  constexpr int kHoldFrames = 6;
  auto& feed = engine::World::Current()->InputFeed();
  // Decided in frame 100, the move falls in frame 101, the press in 102 and the release in 108.
  // The wait of 9 covers frames 101 to 109, so the map is looked at again in 110, after the
  // release.
  const long long next = engine::Time::FrameCount() + 1;
  engine::InputScript::Step step;
  step.frame = next;
  step.action = "move";
  step.position = Centre(engine::ui::RectTransform::Of(arrow->GetSceneObject()).WorldRect());
  feed.Add(step);
  step.action = "press";
  step.frame = next + 1;
  feed.Add(step);
  step.action = "release";
  step.frame = next + 1 + kHoldFrames;
  feed.Add(step);
  Wait(kHoldFrames + 3);
  return true;
}

bool AutoplayBot::PanTowards(LevelObject& object) {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera || !(camera->OrthographicSize() > 0.0f)) return false;
  const engine::Rect view = camera->PixelRect();
  const engine::Vector3 at = object.GetTransform().Position();
  const engine::Vector3 screen = camera->WorldToScreenPoint(at);
  // Inside the middle of the picture there is nothing to gain by moving.
  const float marginX = view.width * 0.15f;
  const float marginY = view.height * 0.15f;
  if (screen.x >= view.x + marginX && screen.x <= view.x + view.width - marginX && screen.y >= view.y + marginY &&
      screen.y <= view.y + view.height - marginY) {
    return false;
  }
  constexpr int kMostPans = 12;
  if (_pans >= kMostPans) return false;
  ++_pans;
  // The view follows the pointer: to bring the object to the middle, drag from it towards the middle,
  // at most a third of the picture at a time.
  const engine::Vector2 middle = Centre(view);
  engine::Vector2 drag{middle.x - screen.x, middle.y - screen.y};
  drag.x = std::clamp(drag.x, -view.width / 3.0f, view.width / 3.0f);
  drag.y = std::clamp(drag.y, -view.height / 3.0f, view.height / 3.0f);
  auto& feed = engine::World::Current()->InputFeed();
  const long long next = engine::Time::FrameCount() + 1;
  engine::InputScript::Step step;
  step.button = 1;
  step.frame = next;
  step.action = "move";
  step.position = middle;
  feed.Add(step);
  step.action = "press";
  feed.Add(step);
  step.frame = next + 1;
  step.action = "move";
  step.position = {middle.x + drag.x, middle.y + drag.y};
  feed.Add(step);
  step.frame = next + 2;
  step.action = "release";
  feed.Add(step);
  Wait(kActionFrames);
  return true;
}

void AutoplayBot::ClickAt(engine::Vector2 screen, bool twice) {
  auto& feed = engine::World::Current()->InputFeed();
  // Decided in frame 100, the pointer moves in 101 and clicks in 102, and a second click follows
  // in 104. The move comes a frame earlier so that the pointer is already in place when the click
  // arrives.
  const long long next = engine::Time::FrameCount() + 1;
  engine::InputScript::Step move;
  move.frame = next;
  move.action = "move";
  move.position = screen;
  feed.Add(move);
  engine::InputScript::Step click = move;
  click.action = "click";
  click.frame = next + 1;
  feed.Add(click);
  if (twice) {
    click.frame = next + 3;
    feed.Add(click);
  }
}

std::optional<engine::Vector2> AutoplayBot::ClickPoint(LevelObject& object) const {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) return std::nullopt;
  auto* events = engine::ui::EventSystem::Current();
  for (engine::Collider2D* collider : object.GetSceneObject().GetComponentsInChildren<engine::Collider2D>()) {
    if (!collider->Participates() || collider->IsTrigger()) continue;
    for (engine::Vector2 world : SamplePoints(*collider)) {
      if (!collider->OverlapPoint(world)) continue;
      // The level takes the handler of highest priority under the pointer; another level object
      // there would take the click instead.
      bool alone = true;
      for (engine::Collider2D* hit : engine::Physics2D::OverlapPointAll(world)) {
        auto* other = hit->GetSceneObject().GetComponentInParent<LevelObject>();
        if (other && other != &object) alone = false;
      }
      if (!alone) continue;
      engine::Vector3 screen = camera->WorldToScreenPoint({world.x, world.y, 0.0f});
      engine::Vector2 point{screen.x, screen.y};
      // Only what is in the picture can be clicked.
      const engine::Rect view = camera->PixelRect();
      if (point.x < view.x || point.y < view.y || point.x >= view.x + view.width || point.y >= view.y + view.height) {
        continue;
      }
      if (events && events->Raycast(point)) continue;  // the HUD or a window covers it
      return point;
    }
  }
  return std::nullopt;
}

}  // namespace Level::Autoplay
