#pragma once

#include <deque>
#include <vector>

#include "Vantor/Game/Level/LevelConditionEvent.h"
#include "Vantor/Utils/Singleton/SceneSingleton.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/content/TypeDescription.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Vantor::Common::Audio {
class AudioData;
}

namespace Level::Dialogs {

class Dialog;

// Shows the level's dialogs one at a time, in the order their conditions fire, with the speaker's
// portrait on the left or the right. While a dialog is on screen the level stands still and ignores
// the mouse; closing the last one lets play go on once the level may start. Nothing is shown before
// the briefing closes (or ForceShow is called).
class DialogsUI : public ::Vantor::Utils::Singleton::SceneSingleton<DialogsUI> {
 public:
  // Trigger-less dialogs, and the first dialog of the list, wait this long (real time).
  static constexpr float kFirstDialogDelay = 0.5f;

  // Authored fields: dialogImages, dialogTexts (left speaker first), window, sound.
  static void Describe(engine::TypeDescription<DialogsUI>& d);

  // Hides the panel and waits for the briefing to close.
  void Init() override;
  void OnDestroyed() override;

  // The close click of the dialog on screen; nothing when no dialog is shown.
  void Hide();
  // Starts the dialogs without a briefing.
  void ForceShow();
  bool IsAllDialogsShown() const;

  bool IsShowing() const { return !_dialogsQueue.empty(); }
  const Dialog* CurrentDialog() const { return _dialogsQueue.empty() ? nullptr : _dialogsQueue.front(); }
  int DialogIndex() const { return _dialogIndex; }
  // The portrait side the next dialog of default position takes: 0 left, 1 right.
  int CurrentImage() const { return _currentImage; }
  std::size_t QueuedCount() const { return _dialogsQueue.size(); }

 private:
  void StartDialogs();
  void OnLevelConditionEvent(const ::Vantor::Game::Level::LevelConditionEvent& event);
  void ShowDialog(Dialog* dialog);
  void PutOnScreen(Dialog& dialog);
  void HidePortraits();
  engine::Routine ShowAfterDelay(std::vector<Dialog*> dialogs);
  std::vector<Dialog>* LevelDialogs() const;
  int IndexOf(const Dialog* dialog) const;
  bool Known(const Dialog* dialog) const;
  void StopListening();

  std::vector<engine::Ref<engine::ui::Image>> _dialogImages;
  std::vector<engine::Ref<engine::ui::Text>> _dialogTexts;
  engine::Ref<engine::SceneObject> _window;
  const ::Vantor::Common::Audio::AudioData* _sound = nullptr;

  std::deque<Dialog*> _dialogsQueue;
  std::vector<Dialog*> _showedDialogs;
  // Dialogs waiting out the short delay before they queue.
  std::vector<Dialog*> _waiting;
  int _dialogIndex = 0;
  int _currentImage = 0;
  bool _started = false;
  bool _listening = false;
  int _briefingKey = 0;
};

}  // namespace Level::Dialogs
