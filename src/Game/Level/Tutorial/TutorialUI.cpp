/*
 * Runs the tutorial steps of a level, driven by events. A completed level condition leads to
 * ShowTutorial, which clears the old content, sets the task lock, starts the close trigger, places
 * the arrows and announces the step. Task, object and trigger events then take arrows away or end
 * the step, and these paths meet in HideTutorial. Two maps tie level objects to arrows:
 * _arrowsByObjects holds indexes into the authored pool, arrowsByObjects holds copies made from
 * the template. Steps are known by their address in the level config's list.
 */
#include "Game/Level/Tutorial/TutorialUI.h"

#include <algorithm>

#include "Game/Level/KestraLevel.h"
#include "Game/Level/KestraLevelConfig.h"
#include "Game/Level/Tooltip.h"
#include "Game/Presentation/MovableCamera.h"
#include "Game/Level/Tutorial/Tutorial.h"
#include "Game/Level/Tutorial/TutorialEvent.h"
#include "Game/Main/Options.h"
#include "Game/Profile/KestraPlayerProfile.h"
#include "Vantor/Common/Audio/AudioData.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Common/Localization/LocalizationManager.h"
#include "Vantor/Common/Profiles/ProfileManager.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "Vantor/Game/LevelObject/LevelObjectState.h"
#include "Vantor/Game/TaskManagement/TaskInQueue.h"
#include "engine/Log.h"
#include "engine/Methods.h"
#include "engine/World.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Registration.h"
#include "engine/render/Camera.h"

namespace Level::Tutorial {

namespace {

using ::Vantor::Common::Events::EventManager;
using ::Vantor::Common::Triggers::TriggerHandlerEvent;
using ::Vantor::Common::Triggers::TriggerHandlerEventType;
using ::Vantor::Game::Level::LevelConditionEvent;
using ::Vantor::Game::LevelObject::LevelObjectEvent;
using ::Vantor::Game::LevelObject::LevelObjectEventType;
using ::Vantor::Game::TaskManagement::TaskInQueueEvent;
using ::Vantor::Game::TaskManagement::TaskManagerEventType;

// Arrows stand half a unit above an object's foot.
constexpr engine::Vector3 kTutorialArrowLift{0.0f, 0.5f, 0.0f};
// An arrow over an object reaches this high above its foot; the top of the view under the goal
// list and the resource counters is this deep. An arrow that would reach into that band stands
// under the object instead, pointing up at its foot.
constexpr float kTutorialArrowReach = 2.7f;
constexpr float kTutorialHudBand = 1.3f;

// With the camera at y 0 and an orthographic size of 5 the top is 5 and the band starts at 3.7. A
// foot at 1.5 reaches 4.2, so its arrow goes below; a foot at 0.5 reaches 3.2 and keeps it above.
// Without a main camera the arrow stays above.
bool TutorialUIArrowBelow(const engine::Vector3& foot) {
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera) return false;
  const float top = camera->GetTransform().Position().y + camera->OrthographicSize();
  return foot.y + kTutorialArrowReach > top - kTutorialHudBand;
}

// A missing manager or profile reads as 0, which callers treat as tutorials switched off.
float TutorialUIProfileSwitch() {
  auto* store = ::Vantor::Common::Profiles::ProfileManager::ExistingInstance();
  auto* player = store ? store->GetActiveProfile<::Profile::KestraPlayerProfile>() : nullptr;
  return player ? player->GetPersistentResourceCount(::Main::Options::TutorialKey) : 0.0f;
}

// An unset or vanished object is skipped, so callers need not check the optional authored pieces.
void TutorialUISetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
  if (engine::SceneObject* target = object.Get()) target->SetActive(active);
}

}  // namespace

void TutorialUI::Describe(engine::TypeDescription<TutorialUI>& d) {
  d.Optional("window", &TutorialUI::_window);
  // Images and texts are matched by index with Position: entry 0 is the left panel, entry 1 the
  // right.
  d.Optional("images", &TutorialUI::_images);
  d.Optional("texts", &TutorialUI::_texts);
  d.Optional("arrows", &TutorialUI::_arrows);
  d.Optional("arrowResources", &TutorialUI::_arrowResources);
  d.Optional("arrowGoals", &TutorialUI::_arrowGoals);
  d.Optional("arrowTimer", &TutorialUI::_arrowTimer);
  d.Optional("arrowBonus1", &TutorialUI::_arrowBonus1);
  d.Optional("arrowBonus2", &TutorialUI::_arrowBonus2);
  d.Optional("arrowBonus3", &TutorialUI::_arrowBonus3);
  d.Optional("arrowTavessaBonus", &TutorialUI::_arrowTavessaBonus);
  d.Optional("closeButton", &TutorialUI::_closeButton);
  d.Optional("sound", &TutorialUI::_sound);
  d.Optional("arrowPrefab", &TutorialUI::_arrowPrefab);
}

// The template itself stays hidden; PointAtTagged switches on each copy it makes.
void TutorialUI::Init() {
  HideAllContent();
  TutorialUISetActive(_arrowPrefab, false);
}

// The _listening guard keeps a second call from subscribing the same handlers twice.
void TutorialUI::OnFirstFrame() {
  if (_listening) return;
  auto* bus = EventManager::Instance();
  bus->AddEventListener<LevelConditionEvent, &TutorialUI::OnLevelConditionEvent>(this);
  bus->AddEventListener<LevelObjectEvent, &TutorialUI::OnLevelObjectEvent>(this);
  bus->AddEventListener<TaskInQueueEvent, &TutorialUI::OnTaskInQueueEvent>(this);
  bus->AddEventListener<TriggerHandlerEvent, &TutorialUI::OnTriggerHandlerEvent>(this);
  _listening = true;
  // The callback holds a Ref instead of this, so a call that comes after the object is gone finds
  // null and does nothing.
  engine::Ref<TutorialUI> self(this);
  _optionsKey = ::Main::Options::TutorialChangeHandler().Add([self](bool isOn) {
    if (TutorialUI* ui = self.Get()) ui->OnTutorialChange(isOn);
  });
  _isOn = TutorialUIProfileSwitch() > 0.0f;
  std::vector<Tutorial>* tutorials = LevelTutorials();
  if (!tutorials) return;
  // Every step starts listening before the loop below tests any. That loop opens just the first
  // complete step in list order, since one panel serves all steps.
  for (Tutorial& tutorial : *tutorials) tutorial.StartListen();
  // A step whose condition held before this first frame opens now.
  for (Tutorial& tutorial : *tutorials) {
    if (tutorial.IsComplete()) {
      ShowTutorial(tutorial);
      break;
    }
  }
}

// Can be called again without harm: key 0 means no options callback is held, and _listening guards
// the bus part. The bus may already be gone at teardown, hence ExistingInstance and the null
// check.
void TutorialUI::StopListening() {
  if (_optionsKey != 0) ::Main::Options::TutorialChangeHandler().Remove(_optionsKey);
  _optionsKey = 0;
  if (!_listening) return;
  _listening = false;
  if (auto* bus = EventManager::ExistingInstance()) {
    bus->RemoveEventListener<LevelConditionEvent, &TutorialUI::OnLevelConditionEvent>(this);
    bus->RemoveEventListener<LevelObjectEvent, &TutorialUI::OnLevelObjectEvent>(this);
    bus->RemoveEventListener<TaskInQueueEvent, &TutorialUI::OnTaskInQueueEvent>(this);
    bus->RemoveEventListener<TriggerHandlerEvent, &TutorialUI::OnTriggerHandlerEvent>(this);
  }
}

void TutorialUI::OnDestroyed() {
  StopCloseTrigger();
  StopListening();
  SceneSingleton::OnDestroyed();
}

// Returns the config's own list, not a copy. _currentTutorial and _showedTutorials keep pointers
// into it, so the list must not grow or be reordered while this object lives.
std::vector<Tutorial>* TutorialUI::LevelTutorials() const {
  KestraLevel* level = KestraLevel::ExistingInstance();
  KestraLevelConfig* config = level ? level->GameConfig() : nullptr;
  return config ? &config->TutorialList() : nullptr;
}

// Compares addresses, so a copy of a step is not found. The -1 for a missing step is passed on as
// the target of the tutorial events.
int TutorialUI::IndexOf(const Tutorial* tutorial) const {
  std::vector<Tutorial>* tutorials = LevelTutorials();
  if (!tutorials) return -1;
  for (std::size_t i = 0; i < tutorials->size(); ++i) {
    if (&(*tutorials)[i] == tutorial) return static_cast<int>(i);
  }
  return -1;
}

bool TutorialUI::CloseButtonShown() const {
  const engine::SceneObject* button = _closeButton.Get();
  return button && button->ActiveSelf();
}

// Arrows on HUD parts have no level object and so do not appear here.
std::vector<TutorialUI::LevelObject*> TutorialUI::PointedObjects() const {
  std::vector<LevelObject*> objects;
  for (const auto& [object, arrow] : _arrowsByObjects) objects.push_back(object);
  for (const auto& [object, arrow] : arrowsByObjects) objects.push_back(object);
  return objects;
}

// An entry whose arrow was destroyed elsewhere still sits in the map but is not counted.
std::size_t TutorialUI::CreatedArrowCount() const {
  std::size_t count = 0;
  for (const auto& [object, arrow] : arrowsByObjects) count += arrow.Get() ? 1 : 0;
  return count;
}

// Conditions outside the tutorial list match no address and are ignored, as is a step already in
// _showedTutorials.
void TutorialUI::OnLevelConditionEvent(const LevelConditionEvent& event) {
  std::vector<Tutorial>* tutorials = LevelTutorials();
  if (!tutorials) return;
  for (Tutorial& tutorial : *tutorials) {
    if (&tutorial != event.Target()) continue;
    if (std::find(_showedTutorials.begin(), _showedTutorials.end(), &tutorial) != _showedTutorials.end()) return;
    ShowTutorial(tutorial);
    return;
  }
}

// Without a level it returns before recording the step. Otherwise the old step's content, close
// trigger and object maps go first, so nothing left from it can close the new one.
void TutorialUI::ShowTutorial(Tutorial& tutorial) {
  if (!KestraLevel::ExistingInstance()) return;
  // The step's arrows point at places of the start view: the camera goes back there first.
  if (::Presentation::MovableCamera* view = ::Presentation::MovableCamera::Find()) view->Reset();
  HideAllContent();
  StopCloseTrigger();
  if (Tooltip* tooltip = Tooltip::ExistingInstance()) tooltip->ForceHide();
  _arrowsByObjects.clear();
  arrowsByObjects.clear();
  // Recorded before the switch is read, because the return below would otherwise leave the step
  // free to open later.
  _showedTutorials.push_back(&tutorial);
  if (TutorialUIProfileSwitch() <= 0.0f) return;

  _currentTutorial = &tutorial;
  TutorialUISetActive(_window, true);
  // A copy, so that HideAllContent can lift the lock by clearing it without emptying the authored
  // list.
  _restrictedTasks = tutorial.RestrictedTasks();
  // The button is offered just when the step has neither restricted tasks nor a close trigger. A
  // step that names two tasks hides it here, and one with a trigger hides it below.
  TutorialUISetActive(_closeButton, _restrictedTasks.empty());
  if (tutorial.CloseTrigger()) {
    TutorialUISetActive(_closeButton, false);
    // The handler is owned here and stored before Start, so OnTriggerHandlerEvent can recognise
    // its events by address.
    _triggerHandler = tutorial.CloseTrigger()->GetHandler();
    _triggerHandler->Start();
  }
  PlacePointers(tutorial);
  const std::size_t panel = static_cast<std::size_t>(tutorial.GetPosition());
  // Runs to the longer list, with null for entries the shorter one lacks. For Right, panel is 1:
  // image 0 is switched off, image 1 is switched on, and text 1 gets the words.
  for (std::size_t i = 0; i < std::max(_images.size(), _texts.size()); ++i) {
    engine::ui::Image* image = i < _images.size() ? _images[i].Get() : nullptr;
    engine::ui::Text* text = i < _texts.size() ? _texts[i].Get() : nullptr;
    if (image) image->GetSceneObject().SetActive(i == panel);
    if (i != panel) continue;
    // A step without an image leaves the sprite the panel already has.
    if (image && tutorial.Image()) image->SetSprite(tutorial.Image());
    if (text) text->SetText(::Vantor::Common::Localization::LocalizationManager::GetString(tutorial.Text()));
  }
  // Sent once the panel and arrows are in place and _currentTutorial is set, so listeners see the
  // finished step.
  EventManager::Instance()->DispatchEvent(TutorialEvent(TutorialEventType::Show, IndexOf(&tutorial)));
  // A close trigger already satisfied closes the step at once.
  if (_triggerHandler && _triggerHandler->IsComplete()) HideTutorial();
}

// The first matching tag wins: a step tagged both TutorialFire and Goals gets the fire arrows
// alone. Just the TutorialFire branch and the final one fill the object maps, so steps of the
// other branches do not close through completed tasks.
void TutorialUI::PlacePointers(const Tutorial& tutorial) {
  const auto& tags = tutorial.GetTagCollection();
  auto has = [&tags](const char* tag) { return tags.Contains({tag}); };
  if (has("TutorialFire")) {
    KestraLevel* level = KestraLevel::ExistingInstance();
    std::size_t next = 0;
    for (LevelObject* object : level->LevelObjects()) {
      auto* state = object->CurrentState();
      if (object->CurrentStateName() != "Fire" || !state || state->Tasks().empty()) continue;
      // With two pool arrows and three matching objects the third is logged and gets none, so the
      // step ends once the first two are dealt with.
      if (next >= _arrows.size()) {
        engine::Log::Message("Tutorial: no free arrow for " + object->GetSceneObject().Name());
        continue;
      }
      if (engine::SceneObject* arrow = _arrows[next].Get()) {
        arrow->GetTransform().SetPosition(object->GetSceneObject().GetTransform().Position() + kTutorialArrowLift);
        arrow->SetActive(true);
        // The slot index is kept so that ForgetPoolArrow can switch off exactly this arrow.
        _arrowsByObjects[object] = static_cast<int>(next);
      }
      ++next;
    }
  } else if (has("Ability1")) {
    if (_arrows.empty() || !_arrows[0].Get()) {
      engine::Log::Message("Tutorial: no arrow for the Quick bonus button");
      return;
    }
    engine::SceneObject* arrow = _arrows[0].Get();
    engine::SceneObject* quick = GetSceneObject().GetWorld().Find("Quick");
    const engine::Vector3 origin = quick ? quick->GetTransform().Position() : engine::Vector3{};
    // The arrow goes 100 units below the button and is turned half round to point up at it. If no
    // "Quick" object is found the origin is zero and the arrow lands at y -100.
    arrow->GetTransform().SetPosition(origin - engine::Vector3{0.0f, 100.0f, 0.0f});
    arrow->GetTransform().SetLocalRotation(180.0f);
    arrow->SetActive(true);
  } else if (has("ResourcePanel")) {
    TutorialUISetActive(_arrowResources, true);
  } else if (has("Goals")) {
    TutorialUISetActive(_arrowGoals, true);
  } else if (has("Timer")) {
    TutorialUISetActive(_arrowTimer, true);
  } else if (has("Bonus1")) {
    TutorialUISetActive(_arrowBonus1, true);
  } else if (has("Bonus2")) {
    TutorialUISetActive(_arrowBonus2, true);
  } else if (has("Bonus3")) {
    TutorialUISetActive(_arrowBonus3, true);
  } else if (has("TavessaBonus")) {
    TutorialUISetActive(_arrowTavessaBonus, true);
  } else {
    PointAtTagged(tutorial);
  }
}

// A step without tags gets no arrows and is just a panel. The level is used unchecked because
// ShowTutorial has already returned if there is none.
void TutorialUI::PointAtTagged(const Tutorial& tutorial) {
  const auto& tags = tutorial.GetTagCollection().Tags();
  if (tags.empty()) return;
  KestraLevel* level = KestraLevel::ExistingInstance();
  std::vector<LevelObject*> objects;
  level->GetLevelObjectsByTags(tags, objects);
  engine::SceneObject* prefab = _arrowPrefab.Get();
  for (LevelObject* object : objects) {
    if (!prefab) {
      engine::Log::Message("Tutorial: no arrow template for " + object->GetSceneObject().Name());
      continue;
    }
    // The copy goes under the template's parent, or at the root when the template has none.
    engine::SceneObject* arrow = engine::Instantiate(*prefab, prefab->GetTransform().Parent()
                                                                  ? &prefab->GetTransform().Parent()->GetSceneObject()
                                                                  : nullptr);
    const engine::Vector3 foot = object->GetSceneObject().GetTransform().Position();
    arrow->GetTransform().SetPosition(foot + kTutorialArrowLift);
    // Both cases share the same position; the half turn alone makes the difference.
    if (TutorialUIArrowBelow(foot)) arrow->GetTransform().SetLocalRotation(180.0f);
    arrow->SetActive(true);
    // A repeated object keeps the newest arrow.
    if (auto old = arrowsByObjects.find(object); old != arrowsByObjects.end()) {
      // The map is the sole record of a made arrow, so overwriting the entry without this would
      // leave the earlier copy in the scene with nothing to remove it.
      if (engine::SceneObject* previous = old->second.Get()) GetSceneObject().GetWorld().Destroy(previous);
    }
    arrowsByObjects[object] = engine::Ref<engine::SceneObject>(arrow);
  }
}

// Clears what is on screen and the task lock. The current step, the close trigger and
// _arrowsByObjects are left to the callers, which reset them in their own order.
void TutorialUI::HideAllContent() {
  _restrictedTasks.clear();
  TutorialUISetActive(_window, false);
  for (const auto& arrow : _arrows) {
    if (engine::SceneObject* pooled = arrow.Get()) {
      // The Ability1 branch turns slot 0 upside down; without this reset a later fire step would
      // show that arrow inverted.
      pooled->GetTransform().SetLocalRotation(0.0f);
      pooled->SetActive(false);
    }
  }
  // Made arrows are destroyed while pool arrows are just hidden for reuse. The map is cleared
  // after the loop, since it holds the references needed to destroy them.
  for (auto& [object, arrow] : arrowsByObjects) {
    if (engine::SceneObject* made = arrow.Get()) GetSceneObject().GetWorld().Destroy(made);
  }
  arrowsByObjects.clear();
  for (const auto* pointer : {&_arrowResources, &_arrowGoals, &_arrowTimer, &_arrowBonus1, &_arrowBonus2,
                              &_arrowBonus3, &_arrowTavessaBonus}) {
    TutorialUISetActive(*pointer, false);
  }
}

// Once the handler is null, OnTriggerHandlerEvent ignores whatever arrives.
void TutorialUI::StopCloseTrigger() {
  if (_triggerHandler) _triggerHandler->Stop();
  _triggerHandler.reset();
}

// Reached from the button, the close trigger, the last arrow and the options switch, so it returns
// at once when no step is open.
void TutorialUI::HideTutorial() {
  if (!_currentTutorial) return;
  HideAllContent();
  _arrowsByObjects.clear();
  StopCloseTrigger();
  // The index has to be read before the pointer is cleared. The pointer is cleared before the
  // event goes out, so a listener that calls HideTutorial again returns early instead of sending a
  // second Hide.
  const int index = IndexOf(_currentTutorial);
  _currentTutorial = nullptr;
  EventManager::Instance()->DispatchEvent(TutorialEvent(TutorialEventType::Hide, index));
  if (KestraLevel* level = KestraLevel::ExistingInstance()) level->SetIgnoreMouse(false);
}

// With arrows on two objects the first call leaves one entry and the step stays open; the second
// empties the map and closes it. The early return matters: an unknown object must not close a step
// whose map is empty anyway.
void TutorialUI::ForgetPoolArrow(LevelObject* object) {
  auto found = _arrowsByObjects.find(object);
  if (found == _arrowsByObjects.end()) return;
  const std::size_t index = static_cast<std::size_t>(found->second);
  if (index < _arrows.size()) TutorialUISetActive(_arrows[index], false);
  _arrowsByObjects.erase(found);
  if (_arrowsByObjects.empty()) HideTutorial();
}

void TutorialUI::ForgetCreatedArrow(LevelObject* object) {
  auto found = arrowsByObjects.find(object);
  if (found == arrowsByObjects.end()) return;
  if (engine::SceneObject* arrow = found->second.Get()) GetSceneObject().GetWorld().Destroy(arrow);
  // Erased before the empty test, so the last arrow ends the step and HideAllContent does not meet
  // an arrow already destroyed here.
  arrowsByObjects.erase(found);
  if (arrowsByObjects.empty()) HideTutorial();
}

// The event's target is the queue entry, and that entry's target is the level object. Whichever
// task was completed on the object counts, even one outside the restricted list.
void TutorialUI::OnTaskInQueueEvent(const TaskInQueueEvent& event) {
  if (!_currentTutorial || event.EventSubtype() != TaskManagerEventType::TaskComplete || !event.Target()) return;
  LevelObject* object = event.Target()->Target();
  if (_arrowsByObjects.count(object)) {
    ForgetPoolArrow(object);
  } else if (arrowsByObjects.count(object)) {
    ForgetCreatedArrow(object);
  }
}

void TutorialUI::OnLevelObjectEvent(const LevelObjectEvent& event) {
  if (!_currentTutorial) return;
  LevelObject* object = event.Target();
  const bool gizborn = object && object->TagCollection().Contains({"Gizborn"});
  // For an object tagged Gizborn with a pool arrow, in a step that restricts tasks, an event of
  // any type but StateChanged takes the arrow away. Other objects lose theirs only on Disabled.
  if (gizborn && event.EventSubtype() != LevelObjectEventType::StateChanged && !_restrictedTasks.empty() &&
      _arrowsByObjects.count(object)) {
    ForgetPoolArrow(object);
    return;
  }
  if (event.EventSubtype() != LevelObjectEventType::Disabled) return;
  if (_arrowsByObjects.count(object)) {
    ForgetPoolArrow(object);
  } else if (arrowsByObjects.count(object)) {
    // An object that leaves the level (replaced by its next form) takes its arrow with it.
    ForgetCreatedArrow(object);
  }
}

// Events of other handlers travel on the same bus, so the address decides. The null check comes
// first, as an event without a target would otherwise equal an absent handler.
void TutorialUI::OnTriggerHandlerEvent(const TriggerHandlerEvent& event) {
  if (!_triggerHandler || event.Target() != _triggerHandler.get()) return;
  if (event.EventSubtype() == TriggerHandlerEventType::TriggerHandlerComplete) HideTutorial();
}

// Switching off closes the open step at once. Switching on reopens nothing; it affects steps whose
// conditions complete afterwards.
void TutorialUI::OnTutorialChange(bool isOn) {
  _isOn = isOn;
  if (!isOn) HideTutorial();
}

}  // namespace Level::Tutorial

// HideTutorial is registered by name so the close button can reach it; opening a step has no such
// entry and goes through events.
ENGINE_REGISTER_COMPONENT(Level::Tutorial::TutorialUI, "TutorialUI")
ENGINE_REGISTER_METHOD(Level::Tutorial::TutorialUI, "HideTutorial", &Level::Tutorial::TutorialUI::HideTutorial)
