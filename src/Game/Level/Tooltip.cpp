/*
 * Drives a single text box that explains hovered objects, task costs and rewards, refusals and
 * buttons. The Show() overloads build a text and end in one of two paths: the level object path
 * places the box at the end of the frame, while ShowAt() places it immediately and always with a
 * timer. Both cancel the previous timer and set the text, which also picks the background. While a
 * timed hide is pending, Hide() does nothing, so mouse and level events cannot cut such a message
 * short. Init() must run first, since it finds the text and image and registers the listeners.
 */
#include "Game/Level/Tooltip.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "Game/Level/KestraLevel.h"
#include "Game/Level/KestraLevelConfig.h"
#include "Game/Level/SceneNumber.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Common/Localization/LocalizationManager.h"
#include "Vantor/Game/Level/Level.h"
#include "Vantor/Game/LevelObject/Components/Tooltip/TooltipComponent.h"
#include "Vantor/Game/LevelObject/Components/Work/WorkComponent.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "Vantor/Game/Resources/Resource.h"
#include "Vantor/Game/Resources/ResourceValue.h"
#include "Vantor/Game/TaskManagement/Task.h"
#include "Vantor/Game/TaskManagement/TaskCost.h"
#include "engine/Input.h"
#include "engine/SceneObject.h"
#include "engine/Waits.h"
#include "engine/World.h"
#include "engine/content/Registration.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Level {

using ::Vantor::Common::Events::EventManager;
using ::Vantor::Common::Localization::LocalizationManager;
using ::Vantor::Game::Level::LevelEvent;
using ::Vantor::Game::Level::LevelEventType;
using ::Vantor::Game::Level::LevelMouseEvent;
using ::Vantor::Game::Level::LevelMouseEventType;
using ::Vantor::Game::LevelObject::Components::Tooltip::TooltipComponent;
using ::Vantor::Game::LevelObject::Components::Work::WorkComponent;
using ::Vantor::Game::TaskManagement::TaskCost;

namespace {

// Seconds that HideAfter() waits for descriptions shown over scene objects.
constexpr float kMapDelay = 10.0f;
constexpr float kShortDelay = 1.0f;
// The box keeps this far inside its parent's edges.
constexpr float kEdgeMargin = 100.0f;
// One unit up in the anchor's own space: a world unit for level objects, a pixel for elements of a
// screen canvas.
const engine::Vector3 kAboveTarget{0.0f, 1.0f, 0.0f};
// Screen pixels between a UI anchor's top edge and the box.
constexpr float kGapAboveUi = 6.0f;
// Screen pixels, since the pointer text is placed with a screen point.
const engine::Vector3 kAbovePointer{0.0f, 5.0f, 0.0f};
// Far above any level: where the box waits, out of sight, for the end of the frame.
const engine::Vector3 kOutOfSight{0.0f, 1000.0f, 0.0f};

// An amount as the player reads it: whole numbers without a fraction, others with up to seven digits.
std::string FormatAmount(float amount) {
  // The size limit keeps the cast to an integer in range, and the finite check keeps infinities
  // and NaN out of it. So 3.0 reads "3", while 2.5 goes on to the general format and reads "2.5".
  if (std::isfinite(amount) && std::fabs(amount) < 1e9f && amount == std::trunc(amount)) {
    return std::to_string(static_cast<long long>(amount));
  }
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(amount));
  return buffer;
}

std::string SpriteTag(const std::string& name) { return "<sprite=\"" + name + "\" index=0>"; }

std::string Amount(const std::string& pictureName, std::string_view color, const std::string& amount) {
  return SpriteTag(pictureName) + "<color=#" + std::string(color) + ">" + amount + "</color>";
}

// The colour follows the cost's own availability, so one text can mix normal and red amounts.
std::string_view CostColor(const TaskCost& cost) {
  return cost.IsAvailable() ? Tooltip::NORMAL_COLOR : Tooltip::RED_COLOR;
}

// A null resource gives an empty name, so callers need not check for one.
std::string ResourceName(const ::Vantor::Game::Resources::Resource* resource) {
  return resource ? resource->Name() : std::string();
}

std::string Trim(const std::string& text) {
  constexpr const char* kSpace = " \t\r\n\v\f";
  const std::size_t first = text.find_first_not_of(kSpace);
  // Text made only of blanks becomes empty; without this check the substring call below would get
  // an invalid start.
  if (first == std::string::npos) return {};
  const std::size_t last = text.find_last_not_of(kSpace);
  return text.substr(first, last - first + 1);
}

// Counts line breaks plus one, so "a\nb" gives 2 and an empty text gives 1. The result is never
// below 1, which SetText() relies on when it subtracts 1. Lines wrapped by the text layout are not
// counted.
int LineCount(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1; }

// Unity-style clamp: below the minimum gives the minimum, else above the maximum gives the maximum,
// so a box wider than the room left sits at the minimum.
float ClampTo(float value, float minimum, float maximum) {
  if (value < minimum) return minimum;
  if (value > maximum) return maximum;
  return value;
}

// Whether the object is an element of a screen canvas, whose world space is the screen in pixels.
bool OnScreenCanvas(const engine::SceneObject& object) {
  const auto* rect = object.GetComponent<engine::ui::RectTransform>();
  const engine::ui::Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
  return canvas && canvas->GetRenderMode() == engine::ui::RenderMode::ScreenSpaceOverlay;
}

// Without a level the count is 0, so the whole cost then reads as missing.
float HeldCount(const ::Vantor::Game::Resources::Resource* resource) {
  auto* level = ::Vantor::Game::Level::Level::ExistingInstance();
  return level ? level->GetResourceCount(resource) : 0.0f;
}

}  // namespace

void Tooltip::Describe(engine::TypeDescription<Tooltip>& d) {
  // Both fields may be left out: without sprites the background stays as it is, and without chest
  // tasks no reward is masked.
  d.Optional("sprites", &Tooltip::_sprites);
  d.Optional("chestTasks", &Tooltip::_chestTasks);
}

int Tooltip::GetSceneNumber(std::string_view lvlName) { return SceneNumber(lvlName); }

void Tooltip::Init() {
  engine::SceneObject& self = GetSceneObject();
  self.SetActive(false);
  // The search includes inactive children, because the box has just been deactivated.
  _text = engine::Ref<engine::ui::Text>(self.GetComponentInChildren<engine::ui::Text>(true));
  _image = engine::Ref<engine::ui::Image>(self.GetComponent<engine::ui::Image>());
  // The flag keeps a repeated Init() from registering the listeners twice.
  if (!_listening) {
    EventManager::Instance()->AddEventListener<LevelMouseEvent, &Tooltip::OnLevelMouseEvent>(this);
    EventManager::Instance()->AddEventListener<LevelEvent, &Tooltip::OnLevelEvent>(this);
    _listening = true;
  }
  // The texts are looked up when shown: the table starts loading with the scene that shows them,
  // also when a level is started directly.
  LocalizationManager::Instance();
  // The level may not have become the scene's instance yet.
  const KestraLevel* level = self.GetWorld().FindObjectOfType<KestraLevel>();
  if (!level) level = KestraLevel::ExistingInstance();
  // Without a level or a config, as on a map screen, isBonus keeps its value and worker pictures
  // keep the names it selects.
  if (const KestraLevelConfig* config = level ? level->GameConfig() : nullptr) isBonus = config->IsBonus();
}

void Tooltip::OnDestroyed() {
  SceneSingleton::OnDestroyed();
  StopListening();
}

void Tooltip::StopListening() {
  if (!_listening) return;
  _listening = false;
  // The bus may no longer exist at teardown, so it is checked before use.
  if (auto* bus = EventManager::ExistingInstance()) {
    bus->RemoveEventListener<LevelMouseEvent, &Tooltip::OnLevelMouseEvent>(this);
    bus->RemoveEventListener<LevelEvent, &Tooltip::OnLevelEvent>(this);
  }
}

std::string Tooltip::ShownText() const {
  const engine::ui::Text* text = _text.Get();
  return text ? text->GetText() : std::string();
}

const engine::Sprite* Tooltip::BackgroundSprite() const {
  const engine::ui::Image* image = _image.Get();
  return image ? image->GetSprite() : nullptr;
}

void Tooltip::SetText(const std::string& text) {
  // The translated text decides the number of lines: more lines than pictures take the largest.
  if (engine::ui::Image* image = _image.Get(); image && !_sprites.empty()) {
    const int lines = LineCount(text);
    // With three sprites, a text of two lines takes index 1, and a text of five lines gives min(4,
    // 2) and takes index 2, the last one.
    const std::size_t index = std::min(static_cast<std::size_t>(lines - 1), _sprites.size() - 1);
    image->SetSprite(_sprites[index]);
    // The new background may differ in size from the old one, so the image takes the size of its
    // sprite.
    image->SetNativeSize();
  }
  if (engine::ui::Text* shown = _text.Get()) shown->SetText(text);
}

void Tooltip::Remember(LevelObject& levelObject, const Task* task, engine::Transform* targetTransform) {
  _levelObject = engine::Ref<LevelObject>(&levelObject);
  // The task is held as a plain pointer without ownership. The class only hands it back through
  // CurrentTask() and never reads through it.
  _task = task;
  _targetTransform = engine::Ref<engine::SceneObject>(targetTransform ? &targetTransform->GetSceneObject() : nullptr);
}

void Tooltip::StopTimedHide() {
  if (_hideCoroutine.IsRunning()) StopRoutine(_hideCoroutine);
  // The handle is cleared so that HidePending() and Hide() see no timer after this call.
  _hideCoroutine = engine::RoutineHandle();
}

void Tooltip::StartTimedHide(float delay) {
  // A hidden box has nothing to hide later (a refresh of a closed box).
  if (!GetSceneObject().ActiveInHierarchy()) return;
  // The handle is overwritten here, so callers stop the earlier timer first; otherwise it would
  // keep running with nothing left to stop it by.
  _hideCoroutine = StartRoutine(HideAfter(delay));
}

engine::Routine Tooltip::HideAfter(float delay) {
  co_await engine::RealSeconds(delay);
  // The handle must be cleared before Hide(), which returns early while the handle still counts as
  // running. In the other order the box would stay open.
  _hideCoroutine = engine::RoutineHandle();
  Hide();
}

void Tooltip::Show(LevelObject& levelObject, const std::string& text, engine::Transform* targetTransform, float delay,
                   bool refreshOnly) {
  Show(&levelObject, text, targetTransform, delay, refreshOnly);
}

void Tooltip::Show(LevelObject* levelObject, const std::string& text, engine::Transform* targetTransform, float delay,
                   bool refreshOnly) {
  // An old timer must not close the new text, so it goes first, even for a refresh.
  StopTimedHide();
  _levelObject = engine::Ref<LevelObject>(levelObject);
  _targetTransform = engine::Ref<engine::SceneObject>(targetTransform ? &targetTransform->GetSceneObject() : nullptr);
  SetText(text);
  if (!refreshOnly) {
    GetSceneObject().SetActive(true);
    // With neither object nor anchor there is nothing to place the box over, so it keeps its last
    // position.
    if (_levelObject || _targetTransform) {
      // The box has to be active for its new text to be laid out, but its final place is known
      // only afterwards. Until then it waits out of sight instead of flashing at the old spot.
      PlaceAt(kOutOfSight, false);
      // Only one placement may be pending. Two calls in one frame would otherwise both move the
      // box.
      if (_placeCoroutine.IsRunning()) StopRoutine(_placeCoroutine);
      _placeCoroutine = StartRoutine(PlaceAfterFrame());
    }
  }
  // Zero or a negative delay starts no timer, and the box stays until Hide() or ForceHide().
  if (delay > 0.0f) StartTimedHide(delay);
}

engine::Routine Tooltip::PlaceAfterFrame() {
  co_await engine::EndOfFrame();
  // The target is read after the wait, not before. If Hide() ran in the same frame, both
  // references are empty and the routine ends without moving the box. The anchor wins over the
  // level object.
  engine::SceneObject* anchor = _targetTransform.Get();
  if (!anchor) {
    if (LevelObject* levelObject = _levelObject.Get()) anchor = &levelObject->GetSceneObject();
  }
  if (!anchor) co_return;
  const bool onScreen = OnScreenCanvas(*anchor);
  engine::Vector3 point = anchor->GetTransform().Position() + kAboveTarget;
  if (onScreen) {
    // A button of the screen's UI: the box stands clear above its rectangle, so that it never covers
    // the button the pointer is on (a ring menu's top button, for one).
    const engine::Rect area = engine::ui::RectTransform::Of(*anchor).WorldRect();
    // Replaces the point computed above: centred on the button, with the gap over its top edge. A
    // button at y 200 with height 40 gives 246.
    point = {area.x + area.width / 2.0f, area.y + area.height + kGapAboveUi, point.z};
    // A button in the lower half of its ring would put the box over the ring's middle, where its
    // close button is: there the box hangs below the button instead.
    const engine::Transform* ring = anchor->GetTransform().Parent();
    auto* own = GetSceneObject().GetComponent<engine::ui::RectTransform>();
    // The 1 pixel tolerance keeps a button level with the ring's middle from counting as below it.
    if (ring && own && anchor->GetTransform().Position().y < ring->Position().y - 1.0f) {
      const float height = own->WorldRect().height;
      // The height is subtracted because point.y stands for the box's lower edge here. With the
      // button at y 200 and a box 80 high, the result is 114, so the box ends at 194, 6 pixels
      // under the button.
      point.y = area.y - kGapAboveUi - height;
    }
  }
  PlaceAt(point, onScreen);
  auto* rect = GetSceneObject().GetComponent<engine::ui::RectTransform>();
  engine::ui::Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
  // Lay the box out again: a layout group inside it follows the new text.
  if (canvas && canvas->ScreenSize().x > 0.0f && canvas->ScreenSize().y > 0.0f) canvas->UpdateLayout(canvas->ScreenSize());
  // Clamping comes last because it needs both the final position and the size from the fresh
  // layout.
  ClampInParent();
}

void Tooltip::PlaceAt(engine::Vector3 point, bool pointIsOnScreen) {
  engine::Transform& transform = GetSceneObject().GetTransform();
  auto* rect = GetSceneObject().GetComponent<engine::ui::RectTransform>();
  engine::ui::Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
  const engine::Camera* camera = engine::Camera::Main();
  const bool canvasOnScreen = canvas && canvas->GetRenderMode() == engine::ui::RenderMode::ScreenSpaceOverlay;
  engine::Vector3 target = point;
  // The point is converted only when its space differs from the canvas's: world to screen for an
  // overlay canvas, screen to world for another kind. If the spaces match, or there is no main
  // camera, it is used unchanged.
  if (canvasOnScreen && !pointIsOnScreen && camera) {
    target = camera->WorldToScreenPoint(point);
  } else if (canvas && !canvasOnScreen && pointIsOnScreen && camera) {
    target = camera->ScreenToWorldPoint(point);
  }
  // The box keeps its own depth, since the conversion would otherwise bring in the target's or the
  // camera's.
  target.z = transform.Position().z;
  transform.SetPosition(target);
}

void Tooltip::ClampInParent() {
  auto* rect = GetSceneObject().GetComponent<engine::ui::RectTransform>();
  engine::ui::RectTransform* parent = rect ? rect->ParentRect() : nullptr;
  if (!parent) return;
  const engine::Rect parentRect = parent->LocalRect();
  const engine::Rect own = rect->LocalRect();
  engine::Transform& transform = GetSceneObject().GetTransform();
  engine::Vector3 local = transform.LocalPosition();
  // The limits are for the pivot, so the box's own extents are taken off the parent's. A parent
  // from -400 to 400 and a box from -150 to 150 allow -150 to 150. A box from -350 to 350 gives a
  // minimum of 50 above a maximum of -50, and a local x of 0 then becomes 50.
  local.x = ClampTo(local.x, parentRect.Min().x - own.Min().x + kEdgeMargin, parentRect.Max().x - own.Max().x - kEdgeMargin);
  local.y = ClampTo(local.y, parentRect.Min().y - own.Min().y + kEdgeMargin, parentRect.Max().y - own.Max().y - kEdgeMargin);
  transform.SetLocalPosition(local);
}

std::string Tooltip::WorkerPictureName(const TaskCost& cost) const {
  // On a bonus level a resource named X gives "XB". Plain resource costs use ResourceName()
  // directly and never get the suffix.
  return ResourceName(cost.Resource()) + (isBonus ? "B" : "");
}

void Tooltip::Show(LevelObject& levelObject, const Task& task, engine::Transform* targetTransform, bool refreshOnly) {
  // Stores the task, which the text overload called at the end does not set.
  Remember(levelObject, &task, targetTransform);

  std::string title;
  const auto* tooltipComponent = levelObject.GetSceneObject().GetComponent<TooltipComponent>();
  const auto* tooltipState = tooltipComponent ? tooltipComponent->GetCurrentState() : nullptr;
  // The title comes from the first source that exists: the task's description, then the object's
  // current tooltip state, then the task's name, which is not localized.
  if (!task.TaskDescription().empty()) {
    title = LocalizationManager::GetString(task.TaskDescription());
  } else if (tooltipState) {
    title = LocalizationManager::GetString(tooltipState->TooltipText());
  } else {
    title = task.Name();
  }
  std::string text = LocalizationManager::ExpandLineBreaks(title);

  // The list is the task's scratch list, refilled by every request: keep a copy.
  const std::vector<TaskCost> costs = task.GetCurrentCosts(&levelObject);
  for (const TaskCost& cost : costs) {
    if (!cost.IsWorkerCost()) continue;
    // A single worker is just a picture on the title line. For two or more, a new line holds the
    // picture and the number, which adds to the line count that picks the background.
    if (cost.ResourceCount() < 2) {
      text += " " + SpriteTag(WorkerPictureName(cost));
    } else {
      text += "\n" + Amount(WorkerPictureName(cost), CostColor(cost), std::to_string(cost.ResourceCount()));
    }
  }
  // All costs other than workers share one line. When there are none, the trim below removes this
  // break, so no empty line remains before the reward or in the line count.
  text += "\n";
  for (const TaskCost& cost : costs) {
    if (cost.IsWorkerCost()) continue;
    text += Amount(ResourceName(cost.Resource()), CostColor(cost), std::to_string(cost.ResourceCount()));
  }
  text = Trim(text);

  if (auto* work = levelObject.GetSceneObject().GetComponent<WorkComponent>()) {
    // The reward belongs to the state the object enters once this task is done, so that state's
    // name is worked out first. Without such a state, or with an empty reward, no reward line is
    // added.
    const std::optional<std::string> after = levelObject.GetStateNameAfterTask(std::nullopt, &task);
    const auto* reward = after ? work->GetResourcesForWorker(*after) : nullptr;
    if (reward && !reward->empty()) {
      // For chest tasks the player sees that there is a reward but not what it is. Tasks are
      // compared by address.
      if (std::find(_chestTasks.begin(), _chestTasks.end(), &task) != _chestTasks.end()) {
        text += "\n???";
      } else {
        text += "\n+";
        for (const auto* value : *reward) {
          text += Amount(ResourceName(value->Resource()), GREEN_COLOR, FormatAmount(value->Count()));
        }
      }
    }
  }
  // The delay of -1 means no timer: the box stays while the object is hovered, until Hide() is
  // called.
  Show(levelObject, Trim(text), targetTransform, -1.0f, refreshOnly);
}

// The unnamed flag only selects this overload; its value is not used.
void Tooltip::Show(LevelObject& levelObject, const Task& task, bool, engine::Transform* targetTransform, bool refreshOnly) {
  Remember(levelObject, &task, targetTransform);
  std::string text = LocalizationManager::ExpandLineBreaks(LocalizationManager::GetString("no_resources"));
  const std::vector<TaskCost> costs = task.GetCurrentCosts(&levelObject);
  for (const TaskCost& cost : costs) {
    if (!cost.IsWorkerCost()) continue;
    const float held = HeldCount(cost.Resource());
    // Shows the shortfall, not the price: a cost of 3 with 1 held reads "2".
    if (held < static_cast<float>(cost.ResourceCount())) {
      text += "\n" + Amount(WorkerPictureName(cost), CostColor(cost),
                            FormatAmount(static_cast<float>(cost.ResourceCount()) - held));
    }
    // Workers who are there are not named: the message lists only what is missing, so that a
    // picture after the colon never reads as the thing lacking.
  }
  text += "\n";
  for (const TaskCost& cost : costs) {
    // Costs the level can pay are skipped, so the line holds only what is lacking.
    if (cost.IsWorkerCost() || cost.IsAvailable()) continue;
    const float missing = static_cast<float>(cost.ResourceCount()) - HeldCount(cost.Resource());
    text += Amount(ResourceName(cost.Resource()), CostColor(cost), FormatAmount(missing));
  }
  Show(levelObject, Trim(text), targetTransform, kShortDelay, refreshOnly);
}

// Places the box without the wait for the end of the frame and without clamping to the parent. The
// box must be activated before the timer starts, because StartTimedHide() does nothing for a
// hidden box.
void Tooltip::ShowAt(const std::string& text, engine::Vector3 point, bool pointIsOnScreen, float delay) {
  StopTimedHide();
  SetText(text);
  PlaceAt(point, pointIsOnScreen);
  GetSceneObject().SetActive(true);
  StartTimedHide(delay);
}

void Tooltip::Show(const std::string& localizationKey, engine::SceneObject& obj) {
  ShowAt(LocalizationManager::GetString(localizationKey), obj.GetTransform().Position() + kAboveTarget,
         OnScreenCanvas(obj), kMapDelay);
}

void Tooltip::Show(::Meta::Achievements achievement, engine::SceneObject& obj) {
  // An achievement's name is read in passing: it shows for a second.
  ShowAt(LocalizationManager::GetString(::Meta::AchievementName(achievement)),
         obj.GetTransform().Position() + kAboveTarget, OnScreenCanvas(obj), 1.0f);
}

void Tooltip::Show(const std::string& description, const std::string& lvlName, engine::SceneObject& obj) {
  // A level name without a number still gets one appended, so the text then ends in " 0".
  const std::string text = LocalizationManager::GetString(description) + " " + std::to_string(GetSceneNumber(lvlName));
  ShowAt(text, obj.GetTransform().Position() + kAboveTarget, OnScreenCanvas(obj), kMapDelay);
}

void Tooltip::Show(const std::string& description) {
  const engine::Vector2 pointer = engine::Input::MousePosition();
  // The pointer is already in screen pixels, so the point is passed as a screen point.
  ShowAt(LocalizationManager::GetString(description), engine::Vector3{pointer.x, pointer.y, 0.0f} + kAbovePointer, true,
         kShortDelay);
}

void Tooltip::Hide() {
  // Lets a timed message run its course when the pointer leaves the object or a button is pressed.
  // HideAfter() clears the handle before it calls here.
  if (_hideCoroutine.IsRunning()) return;
  _levelObject = engine::Ref<LevelObject>();
  _task = nullptr;
  _targetTransform = engine::Ref<engine::SceneObject>();
  GetSceneObject().SetActive(false);
}

// Skips the pending-timer check that makes Hide() return early.
void Tooltip::ForceHide() { GetSceneObject().SetActive(false); }

void Tooltip::OnLevelMouseEvent(const LevelMouseEvent& event) {
  auto* level = ::Vantor::Game::Level::Level::ExistingInstance();
  // Hovering shows nothing before the level has started.
  if (!level || !level->Started()) return;
  auto* levelObject = dynamic_cast<LevelObject*>(event.Target());
  if (!levelObject) return;
  switch (event.EventSubtype()) {
    case LevelMouseEventType::MouseOver: {
      const auto* state = levelObject->CurrentState();
      // Only an object with exactly one task is explained on hover. With none or several, the box
      // is left as it is.
      if (!state || state->Tasks().size() != 1 || !state->Tasks().front()) return;
      const Task& task = *state->Tasks().front();
      // An allowed task gets the full text with costs and reward. One that is not allowed falls
      // back to the object's own tooltip text, if its current state has one.
      if (level->IsTaskAllowed(&task)) {
        Show(*levelObject, task);
        return;
      }
      const auto* tooltipComponent = levelObject->GetSceneObject().GetComponent<TooltipComponent>();
      const auto* tooltipState = tooltipComponent ? tooltipComponent->GetCurrentState() : nullptr;
      if (!tooltipState) return;
      const std::string text =
          LocalizationManager::ExpandLineBreaks(LocalizationManager::GetString(tooltipState->TooltipText()));
      // An empty translation would open a box with nothing in it, so it is not shown.
      if (!text.empty()) Show(*levelObject, text);
      return;
    }
    case LevelMouseEventType::MouseOut:
    // Pressing hides the box as leaving does, and the release that follows changes nothing.
    case LevelMouseEventType::MouseDown:
      Hide();
      return;
    case LevelMouseEventType::MouseUp:
      return;
  }
}

void Tooltip::OnLevelEvent(const LevelEvent& event) {
  // A message on a timer outlasts the end of the level until its own delay runs out, because
  // Hide() respects the timer.
  if (event.EventSubtype() == LevelEventType::LevelComplete) Hide();
}

}  // namespace Level

ENGINE_REGISTER_COMPONENT(Level::Tooltip, "Tooltip")
