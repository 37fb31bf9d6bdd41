/*
 * Keeps exactly one view active by switching scene objects on and off, with puzzleIndex as the
 * record that IsOpen reads.
 */
#include "Game/Meta/PuzzleOpener.h"

#include <string>

#include "Game/Level/ActivePlayer.h"
#include "engine/Log.h"
#include "engine/Methods.h"
#include "engine/content/Registration.h"

namespace Meta {

void PuzzleOpener::Describe(engine::TypeDescription<PuzzleOpener>& d) {
  d.Optional("mapObjects", &PuzzleOpener::mapObjects);
  d.Field("puzzleObjects", &PuzzleOpener::puzzleObjects);
  d.Optional("puzzleCanvas", &PuzzleOpener::puzzleCanvas);
}

void PuzzleOpener::OpenPuzzle(int num) {
  // This test comes before any object is touched, so a bad number leaves the current view as it
  // was. An in-range slot whose reference is empty is refused too.
  if (num < 0 || num >= static_cast<int>(puzzleObjects.size()) || !puzzleObjects[static_cast<std::size_t>(num)]) {
    engine::Log::Message("PuzzleOpener: no puzzle " + std::to_string(num));
    return;
  }
  for (const auto& object : mapObjects) {
    if (object) object->SetActive(false);
  }
  // The whole list is set, not just the chosen entry, so opening board 2 while board 0 is up also
  // switches board 0 off without a ClosePuzzle in between.
  for (std::size_t i = 0; i < puzzleObjects.size(); ++i) {
    if (puzzleObjects[i]) puzzleObjects[i]->SetActive(static_cast<int>(i) == num);
  }
  if (puzzleCanvas) puzzleCanvas->SetActive(true);
  puzzleIndex = num;
}

void PuzzleOpener::ClosePuzzle() {
  for (const auto& object : puzzleObjects) {
    if (object) object->SetActive(false);
  }
  if (puzzleCanvas) puzzleCanvas->SetActive(false);
  for (const auto& object : mapObjects) {
    if (object) object->SetActive(true);
  }
  puzzleIndex = -1;
  ::Level::SaveActivePlayer();
}

}  // namespace Meta

ENGINE_REGISTER_COMPONENT(Meta::PuzzleOpener, "PuzzleOpener")
ENGINE_REGISTER_METHOD(Meta::PuzzleOpener, "OpenPuzzle", &Meta::PuzzleOpener::OpenPuzzle)
ENGINE_REGISTER_METHOD(Meta::PuzzleOpener, "ClosePuzzle", &Meta::PuzzleOpener::ClosePuzzle)
