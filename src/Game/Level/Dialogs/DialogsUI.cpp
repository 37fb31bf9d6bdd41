/*
 * Queues the level's dialogs and shows the front one, halting the level until it is closed. The
 * briefing's closing or ForceShow leads to StartDialogs, which sends dialogs that are due at once
 * through ShowAfterDelay; later ones arrive through OnLevelConditionEvent, and both paths end in
 * ShowDialog. Hide moves on to the next dialog or lets play resume. The waiting, queued and shown
 * lists hold pointers into the config's dialog list, so that list must not be reallocated while
 * they are in use.
 */
#include "Game/Level/Dialogs/DialogsUI.h"

#include <algorithm>

#include "Game/Level/Briefing.h"
#include "Game/Level/Dialogs/Dialog.h"
#include "Game/Level/Dialogs/DialogEvent.h"
#include "Game/Level/KestraLevel.h"
#include "Game/Level/KestraLevelConfig.h"
#include "Game/Level/Tooltip.h"
#include "Game/Main/IWindowBackdrop.h"
#include "Game/Main/StartButton.h"
#include "Vantor/Common/Audio/AudioData.h"
#include "Vantor/Common/Audio/AudioManager.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Common/Localization/LocalizationManager.h"
#include "engine/Log.h"
#include "engine/Waits.h"
#include "engine/Methods.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/content/Registration.h"

namespace Level::Dialogs {

using ::Vantor::Common::Events::EventManager;
using ::Vantor::Game::Level::LevelConditionEvent;

void DialogsUI::Describe(engine::TypeDescription<DialogsUI>& d) {
  d.Optional("dialogImages", &DialogsUI::_dialogImages);
  d.Optional("dialogTexts", &DialogsUI::_dialogTexts);
  d.Optional("window", &DialogsUI::_window);
  d.Optional("sound", &DialogsUI::_sound);
}

void DialogsUI::Init() {
  if (engine::SceneObject* window = _window.Get()) window->SetActive(false);
  HidePortraits();
  // The callback holds a Ref instead of a bare this, so a briefing that closes after this object
  // is gone does nothing.
  engine::Ref<DialogsUI> self(this);
  _briefingKey = Briefing::BriefingCloseHandler().Add([self] {
    if (DialogsUI* dialogs = self.Get()) dialogs->StartDialogs();
  });
}

void DialogsUI::OnDestroyed() {
  // Key 0 stands for no subscription, as when Init never ran.
  if (_briefingKey != 0) Briefing::BriefingCloseHandler().Remove(_briefingKey);
  _briefingKey = 0;
  StopListening();
  SceneSingleton::OnDestroyed();
}

void DialogsUI::StopListening() {
  if (!_listening) return;
  _listening = false;
  // During teardown the event manager may already be gone, hence the check.
  if (auto* bus = EventManager::ExistingInstance()) {
    bus->RemoveEventListener<LevelConditionEvent, &DialogsUI::OnLevelConditionEvent>(this);
  }
}

void DialogsUI::ForceShow() { StartDialogs(); }

std::vector<Dialog>* DialogsUI::LevelDialogs() const {
  KestraLevel* level = KestraLevel::ExistingInstance();
  KestraLevelConfig* config = level ? level->GameConfig() : nullptr;
  return config ? &config->DialogList() : nullptr;
}

// Matches by address, not content, so two dialogs with the same text keep separate numbers. Null
// or a dialog from elsewhere gives -1.
int DialogsUI::IndexOf(const Dialog* dialog) const {
  std::vector<Dialog>* dialogs = LevelDialogs();
  if (!dialogs) return -1;
  for (std::size_t i = 0; i < dialogs->size(); ++i) {
    if (&(*dialogs)[i] == dialog) return static_cast<int>(i);
  }
  return -1;
}

// Covers a dialog's whole path: waiting out the delay, queued or on screen, and already shown.
bool DialogsUI::Known(const Dialog* dialog) const {
  auto has = [dialog](const auto& list) { return std::find(list.begin(), list.end(), dialog) != list.end(); };
  return has(_showedDialogs) || has(_dialogsQueue) || has(_waiting);
}

// A dialog counts from the moment it is put on screen, not when it is closed. Without a level or
// config the answer is true.
bool DialogsUI::IsAllDialogsShown() const {
  std::vector<Dialog>* dialogs = LevelDialogs();
  if (!dialogs) return true;
  for (const Dialog& dialog : *dialogs) {
    if (std::find(_showedDialogs.begin(), _showedDialogs.end(), &dialog) == _showedDialogs.end()) return false;
  }
  return true;
}

void DialogsUI::StartDialogs() {
  if (_started) return;
  std::vector<Dialog>* dialogs = LevelDialogs();
  // Leaves _started false, so a later call can still start the dialogs once the level has its
  // config.
  if (!dialogs) return;
  _started = true;
  // Subscribing comes before the StartListen calls below, so a condition that fires as soon as it
  // listens is heard.
  EventManager::Instance()->AddEventListener<LevelConditionEvent, &DialogsUI::OnLevelConditionEvent>(this);
  _listening = true;
  std::vector<Dialog*> now;
  for (Dialog& dialog : *dialogs) {
    if (dialog.Trigger()) {
      dialog.StartListen();
      if (dialog.Trigger()->Name().find("HeroArriveAtStart") != std::string::npos) {
        if (KestraLevel* level = KestraLevel::ExistingInstance()) level->SetIgnoreMouse(true);
      }
      // A condition that completed while the briefing was open would otherwise never be told.
      if (dialog.IsComplete()) now.push_back(&dialog);
    } else {
      now.push_back(&dialog);
    }
  }
  if (now.empty()) return;
  // Marking them as waiting makes Known turn away a condition event for the same dialog during the
  // delay.
  for (Dialog* dialog : now) _waiting.push_back(dialog);
  StartRoutine(ShowAfterDelay(std::move(now)));
}

// The list is taken by value because the routine still needs it after the wait, when the caller
// has returned. Of three dialogs the first goes on screen and the other two queue behind it.
engine::Routine DialogsUI::ShowAfterDelay(std::vector<Dialog*> dialogs) {
  co_await engine::RealSeconds(kFirstDialogDelay);
  for (Dialog* dialog : dialogs) {
    _waiting.erase(std::remove(_waiting.begin(), _waiting.end(), dialog), _waiting.end());
    ShowDialog(dialog);
  }
}

void DialogsUI::OnLevelConditionEvent(const LevelConditionEvent& event) {
  // The event may come from a condition that is not a dialog; the cast then gives null and IndexOf
  // answers -1.
  auto* dialog = dynamic_cast<Dialog*>(event.Target());
  const int index = IndexOf(dialog);
  if (index < 0 || Known(dialog)) return;
  _dialogIndex = index;
  if (index == 0) {
    _waiting.push_back(dialog);
    StartRoutine(ShowAfterDelay({dialog}));
  } else {
    ShowDialog(dialog);
  }
}

void DialogsUI::ShowDialog(Dialog* dialog) {
  if (!dialog) return;
  const bool shown = std::find(_showedDialogs.begin(), _showedDialogs.end(), dialog) != _showedDialogs.end();
  const bool queued = std::find(_dialogsQueue.begin(), _dialogsQueue.end(), dialog) != _dialogsQueue.end();
  // Each dialog is told once per level.
  if (shown || queued) return;
  _dialogsQueue.push_back(dialog);
  // The front of the queue is the dialog on screen and stays there until Hide removes it, so a
  // size above 1 means this one must wait its turn.
  if (_dialogsQueue.size() > 1) return;
  PutOnScreen(*dialog);
}

void DialogsUI::HidePortraits() {
  for (const auto& image : _dialogImages) {
    if (engine::ui::Image* portrait = image.Get()) portrait->GetSceneObject().SetActive(false);
  }
  for (const auto& text : _dialogTexts) {
    if (engine::ui::Text* label = text.Get()) label->GetSceneObject().SetActive(false);
  }
}

void DialogsUI::PutOnScreen(Dialog& dialog) {
  _dialogIndex = IndexOf(&dialog);
  HidePortraits();
  // Left (1) becomes index 0 and Right (2) index 1. Default keeps the side already stored.
  if (dialog.GetPosition() != Position::Default) _currentImage = static_cast<int>(dialog.GetPosition()) - 1;
  if (KestraLevel* level = KestraLevel::ExistingInstance()) {
    level->SetStarted(false);
    level->SetIgnoreMouse(true);
  }
  // The side indexes both lists, and each is checked on its own, so a scene with fewer portraits
  // or texts than two simply shows less.
  const std::size_t side = static_cast<std::size_t>(_currentImage);
  if (side < _dialogImages.size()) {
    if (engine::ui::Image* portrait = _dialogImages[side].Get()) {
      if (dialog.Image()) portrait->SetSprite(dialog.Image());
      portrait->GetSceneObject().SetActive(true);
    }
  }
  if (side < _dialogTexts.size()) {
    if (engine::ui::Text* text = _dialogTexts[side].Get()) {
      text->SetText(::Vantor::Common::Localization::LocalizationManager::GetString(dialog.Text()));
      text->GetSceneObject().SetActive(true);
    }
  }
  if (engine::SceneObject* window = _window.Get()) window->SetActive(true);
  // Only default dialogs flip the side: three in a row from the start take 0, 1, 0, while a
  // default one after a Left also speaks from the left.
  if (dialog.GetPosition() == Position::Default) _currentImage = 1 - _currentImage;
  EventManager::Instance()->DispatchEvent(DialogEvent(DialogEventType::Show, _dialogIndex));
  _showedDialogs.push_back(&dialog);
  if (Tooltip* tooltip = Tooltip::ExistingInstance()) tooltip->ForceHide();
  if (_sound) {
    if (auto* audio = ::Vantor::Common::Audio::AudioManager::Instance()) audio->PlaySound(nullptr, _sound);
  } else {
    engine::Log::Message("Dialog sound is null");
  }
}

void DialogsUI::Hide() {
  if (_dialogsQueue.empty()) return;
  KestraLevel* level = KestraLevel::ExistingInstance();
  if (level) level->SetIgnoreMouse(false);
  // Sent before the queue is popped: a dialog whose condition fires on this very event lines up
  // behind the closing one and is put on screen just below, without the window closing in between.
  EventManager::Instance()->DispatchEvent(DialogEvent(DialogEventType::Hide, _dialogIndex));
  _dialogsQueue.pop_front();
  if (!_dialogsQueue.empty()) {
    // PutOnScreen stops the level and takes the mouse again, so the release above does not last
    // between two dialogs.
    PutOnScreen(*_dialogsQueue.front());
    return;
  }
  HidePortraits();
  // The story is over: the dimmed backdrop behind it goes as well.
  for (auto* backdrop : GetSceneObject().GetWorld().FindObjectsOfType<::Main::IWindowBackdrop>()) backdrop->Hide();
  if (engine::SceneObject* window = _window.Get()) window->SetActive(false);
  if (!level) return;
  // Play goes on once the level may start: after the click-to-start window was pressed, or at once
  // on a level that has no such window; otherwise its start trigger starts it later.
  auto* startButton = GetSceneObject().GetWorld().FindObjectOfType<::Main::StartButton>(true);
  const bool clicked = !startButton || startButton->IsShowed();
  if (clicked && level->CanStart()) level->SetStarted(true);
}

}  // namespace Level::Dialogs

ENGINE_REGISTER_COMPONENT(Level::Dialogs::DialogsUI, "DialogsUI")
ENGINE_REGISTER_METHOD(Level::Dialogs::DialogsUI, "Hide", &Level::Dialogs::DialogsUI::Hide)
