#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/content/TypeDescription.h"
#include "engine/ui/Button.h"

namespace Meta {

// One puzzle board: counts its placed pieces (those placed from earlier visits too, as they settle
// at the start) and, once all `piecesCount` are in, is complete for good ("PuzzleCompleted" + its
// number in the profile): its play button then opens `sceneName`. While cheats are enabled, the
// puzzle cheat's key on the open board shows every piece.
class PuzzleController : public engine::Behaviour {
 public:
  // Authored fields: piecesCount, playButton, sceneName, puzzleNum.
  static void Describe(engine::TypeDescription<PuzzleController>& d);

  void OnCreated() override;
  void OnEnabled() override;
  void OnFrame() override;
  void OnDestroyed() override;

  bool Completed() const;
  // Bound to the play button: opens the finished puzzle's scene.
  void Play();
  // Shows every piece of the board.
  void UnlockAll();

  int piecesCount = 0;
  engine::Ref<engine::ui::Button> playButton;
  std::string sceneName;
  int puzzleNum = 0;
  int placedCount = 0;
  bool isInited = false;

 private:
  void OnPiecePlaced(int number);
  void Complete();

  int _placedKey = 0;
};

}  // namespace Meta
