/*
 * Runs a puzzle board: it counts placed pieces, records completion in the profile and opens the
 * play button. PuzzlePiece::PiecePlacedHandler feeds OnPiecePlaced, the last piece leads to
 * Complete, and the counter saved there is what Completed reads for later visits and for Play.
 * OnFrame also lets the cheat key unlock the board's pieces.
 */
#include "Game/Meta/PuzzleController.h"

#include "Game/Level/ActivePlayer.h"
#include "Game/Meta/PuzzleCheat.h"
#include "Game/Meta/PuzzlePiece.h"
#include "Game/Profile/KestraPlayerProfile.h"
#include "Vantor/Common/SceneManagement/SceneSwitcher.h"
#include "engine/Input.h"
#include "engine/Methods.h"
#include "engine/SceneObject.h"
#include "engine/content/Registration.h"

namespace Meta {

void PuzzleController::Describe(engine::TypeDescription<PuzzleController>& d) {
  d.Field("piecesCount", &PuzzleController::piecesCount);
  d.Optional("playButton", &PuzzleController::playButton);
  d.Field("sceneName", &PuzzleController::sceneName);
  d.Field("puzzleNum", &PuzzleController::puzzleNum);
}

void PuzzleController::OnCreated() {
  ::Profile::KestraPlayerProfile::Initialize();
  // The handler list is static and may outlast the board, so the board is looked up at each call.
  engine::Ref<PuzzleController> self(this);
  _placedKey = PuzzlePiece::PiecePlacedHandler.Add([self](int number) {
    if (PuzzleController* board = self.Get()) board->OnPiecePlaced(number);
  });
  placedCount = 0;
  if (engine::ui::Button* button = playButton.Get()) button->SetInteractable(false);
  // A board finished on an earlier visit opens its button at once, although placedCount starts
  // from 0.
  if (Completed()) Complete();
}

void PuzzleController::OnEnabled() {
  // The first enabling leaves the button as OnCreated set it; later ones read the saved state
  // again.
  if (!isInited) {
    isInited = true;
    return;
  }
  if (engine::ui::Button* button = playButton.Get()) button->SetInteractable(Completed());
}

void PuzzleController::OnDestroyed() {
  if (_placedKey != 0) PuzzlePiece::PiecePlacedHandler.Remove(_placedKey);
  _placedKey = 0;
}

bool PuzzleController::Completed() const {
  const ::Profile::KestraPlayerProfile* player = ::Level::ActivePlayer();
  return player && player->GetPersistentResourceCount(PuzzlePiece::PuzzleCompletedKey + std::to_string(puzzleNum)) > 0.0f;
}

void PuzzleController::OnPiecePlaced(int number) {
  // The handler is shared by all boards, so pieces of other puzzles are ignored.
  if (number != puzzleNum) return;
  placedCount += 1;
  // With piecesCount 9, the ninth placement completes the board; equality keeps a further one from
  // doing it again.
  if (placedCount == piecesCount) Complete();
}

void PuzzleController::Complete() {
  if (engine::ui::Button* button = playButton.Get()) button->SetInteractable(true);
  if (::Profile::KestraPlayerProfile* player = ::Level::ActivePlayer()) {
    // The counter is set to 1 rather than raised, so completing a finished board again changes
    // nothing.
    player->SavePersistentResourceCount(PuzzlePiece::PuzzleCompletedKey + std::to_string(puzzleNum), 1.0f);
  }
}

void PuzzleController::Play() {
  // The saved counter decides, not the button's state, so without an active player nothing starts.
  if (!Completed() || sceneName.empty()) return;
  // The pieces placed on this visit are kept before the scene goes.
  ::Level::SaveActivePlayer();
  if (auto* switcher = ::Vantor::Common::SceneManagement::SceneSwitcher::Instance()) switcher->SwitchScene(sceneName);
}

void PuzzleController::UnlockAll() {
  for (PuzzlePiece* piece : GetSceneObject().GetComponentsInChildren<PuzzlePiece>(true)) {
    if (piece->puzzleNum == puzzleNum) piece->Unlock();
  }
}

void PuzzleController::OnFrame() {
  // Toggle answers true only when it has just switched the cheat on, so switching it off unlocks
  // nothing and does not lock the pieces again here.
  if (engine::Input::GetKeyDown(PuzzleCheat::ToggleKey) && PuzzleCheat::Toggle()) UnlockAll();
}

}  // namespace Meta

ENGINE_REGISTER_COMPONENT(Meta::PuzzleController, "PuzzleController")
ENGINE_REGISTER_METHOD(Meta::PuzzleController, "Play", &Meta::PuzzleController::Play)
