#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/content/TypeDescription.h"

namespace Meta {

// Switches the map between its own view and a puzzle board:
//
//   {"type": "PuzzleOpener", "mapObjects": ["#canvas"], "puzzleObjects": ["#board0"],
//    "puzzleCanvas": "#puzzleCanvas"}
//
// OpenPuzzle(num) hides the map objects and shows board `num` and the puzzle canvas; a number
// that names no board is logged and ignored. ClosePuzzle() hides them again, shows the map and
// saves the player, so that the pieces placed stay placed.
class PuzzleOpener : public engine::Behaviour {
 public:
  // Authored fields: mapObjects, puzzleObjects, puzzleCanvas.
  static void Describe(engine::TypeDescription<PuzzleOpener>& d);

  void OpenPuzzle(int num);
  void ClosePuzzle();
  bool IsOpen() const { return puzzleIndex >= 0; }

  std::vector<engine::Ref<engine::SceneObject>> mapObjects;
  std::vector<engine::Ref<engine::SceneObject>> puzzleObjects;
  engine::Ref<engine::SceneObject> puzzleCanvas;
  int puzzleIndex = -1;
};

}  // namespace Meta
