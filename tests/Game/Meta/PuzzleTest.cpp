/*
 * Checks how numbers are read from object names, and how puzzle boards turn won levels into pieces
 * that the player rotates and drags into place. Most board tests write level results or counters
 * into the profile, enter the map scene, run a frame, and then read the pieces, the board and the
 * play button. A placed piece leaves a counter in the profile, and a board with all its pieces
 * placed opens its play button. The cheat switches are shared by the whole process, so the test
 * world resets them when it goes away.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Game/Meta/NameNumber.h"
#include "Game/Meta/PuzzleCheat.h"
#include "Game/Meta/PuzzleController.h"
#include "Game/Meta/PuzzleOpener.h"
#include "Game/Meta/PuzzlePiece.h"
#include "Vantor/Common/Cheats.h"
#include "engine/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "support/ScriptedInput.h"
#include "support/map/MapWorld.h"

namespace {

using Meta::PuzzlePiece;

// Names as authored and what they read as: the digits at the start, or none.
TEST(NameNumberTest, OnlyLeadingDigitsReadAsANumberAndNothingThrows) {
  struct Case {
    const char* text;
    std::optional<int> number;
  };
  // A leading zero is dropped, so "03" gives 3. A sign or a space in front counts as no number,
  // because the first character must be a digit. Twenty nines do not fit an int and give none
  // instead of an exception.
  const Case cases[] = {{"7", 7}, {"12 (copy)", 12}, {"03", 3}, {"", std::nullopt}, {"x1", std::nullopt},
                        {"-4", std::nullopt}, {" 5", std::nullopt}, {"99999999999999999999", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(Meta::NameNumber::Leading(c.text), c.number) << c.text;
  // The number must follow the given prefix directly: the bare prefix has no digits left to read,
  // and "Relic4" has digits but the wrong prefix.
  EXPECT_EQ(Meta::NameNumber::AfterPrefix("HiddenObject12", "HiddenObject"), 12);
  EXPECT_EQ(Meta::NameNumber::AfterPrefix("HiddenObject", "HiddenObject"), std::nullopt);
  EXPECT_EQ(Meta::NameNumber::AfterPrefix("Relic4", "HiddenObject"), std::nullopt);
}

// A small board: puzzle `puzzleNum` of `count` pieces named 1.., each spot one unit apart, and a
// play button; pieces of other names may be added.
std::string PuzzleBoard(int puzzleNum, int count, const std::string& extraPieces = "") {
  std::string pieces;
  for (int n = 1; n <= count; ++n) {
    if (!pieces.empty()) pieces += ", ";
    // Piece n lies at x = n - 4, so a board of four runs from x = -3 to x = 0. The colliders are
    // 0.8 wide, which keeps neighbours one unit apart from overlapping.
    pieces += R"({"name": ")" + std::to_string(n) + R"(", "position": [)" + std::to_string(-4 + n) + R"(, 1], "components": [
      {"type": "SpriteRenderer", "sprite": "sprites/Locked"}, {"type": "BoxCollider2D", "size": [0.8, 0.8]},
      {"type": "PuzzlePiece", "puzzleNum": )" + std::to_string(puzzleNum) + R"(, "minDistance": 0.3}]})";
  }
  // Extra pieces become children of the board but are not added to piecesCount, so the board is
  // not told to expect them.
  if (!extraPieces.empty()) pieces += ", " + extraPieces;
  return R"({"name": "Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "orthographicSize": 5.4}]},
    {"name": "UI", "components": [{"type": "Canvas"}], "children": [
      {"id": "play", "name": "Play", "components": [{"type": "RectTransform", "sizeDelta": [40, 40]}, {"type": "Image"}, {"type": "Button"}]}]},
    {"id": "board", "name": "Board", "components": [{"type": "PuzzleController", "piecesCount": )" + std::to_string(count) +
         R"(, "puzzleNum": )" + std::to_string(puzzleNum) + R"(, "sceneName": "Bonus 1", "playButton": "#play/Button"}],
     "children": [)" + pieces + "]}";
}

// Owns a map world holding one generated board, by default puzzle 0 with four pieces. Construction
// does not enter the scene: a test first sets up the profile and the cheats, then calls
// game->Enter(), and looks up pieces after that.
struct PuzzleWorld {
  explicit PuzzleWorld(int puzzleNum = 0, int count = 4, const std::string& extra = "")
      : game(std::make_unique<maptest::MapWorld>(PuzzleBoard(puzzleNum, count, extra))) {}
  // The cheat switches are static and outlive the world. Without this reset, a test that turned
  // them on would show every piece in the tests that run after it.
  ~PuzzleWorld() {
    Meta::PuzzleCheat::SetOn(false);
    Vantor::Common::Cheats::SetEnabled(false);
  }
  PuzzlePiece* Piece(const std::string& name) const { return game->ComponentOn<PuzzlePiece>(name); }
  // A locked piece is hidden through its renderer while its object stays in the scene, so it can
  // still be found by name and asked for its level.
  bool Shown(const std::string& name) const { return Piece(name)->GetSceneObject().GetComponent<engine::SpriteRenderer>()->Enabled(); }
  Meta::PuzzleController* Board() const { return game->ComponentOn<Meta::PuzzleController>("Board"); }
  bool PlayOpen() const { return game->ComponentOn<engine::ui::Button>("Play")->Interactable(); }
  float Counter(const std::string& name) const { return game->Player()->GetPersistentResourceCount(name); }
  // The spot is an object apart from the piece, because a loose piece lies somewhere else on the
  // board.
  engine::Vector2 SpotOf(const std::string& name) const {
    const engine::Vector3 at = Piece(name)->PlaceSpot()->GetTransform().Position();
    return {at.x, at.y};
  }
  std::unique_ptr<maptest::MapWorld> game;
};

TEST(PuzzleTest, APieceShowsOnceItsLevelHasThreeStarsOrMore) {
  // A piece's level is ten times the puzzle number plus the piece's name, so in puzzle 2 the
  // pieces 1 to 4 belong to Levels 21 to 24.
  PuzzleWorld puzzle(2, 4);
  puzzle.game->Complete("Level 21", 3);
  // One star short of the three that a piece needs.
  puzzle.game->Complete("Level 22", 2);
  puzzle.game->Complete("Level 24", 5);
  puzzle.game->Player()->GetLevelResult("Level 23").SetStarsCount(4);  // stars, but not complete
  ASSERT_TRUE(puzzle.game->Enter()) << puzzle.game->loader.LastErrors().Text();
  puzzle.game->Frames(1);
  EXPECT_EQ(puzzle.Piece("3")->LevelName(), "Level 23");
  EXPECT_EQ(puzzle.Piece("3")->levelNum, 23);
  EXPECT_TRUE(puzzle.Shown("1"));
  EXPECT_FALSE(puzzle.Shown("2"));
  EXPECT_FALSE(puzzle.Shown("3"));
  EXPECT_TRUE(puzzle.Shown("4"));
  // The collider goes off together with the picture, so a hidden piece cannot be clicked or
  // dragged.
  EXPECT_FALSE(puzzle.Piece("2")->GetSceneObject().GetComponent<engine::Collider2D>()->Enabled());
  // Loose pieces lie turned, away from their spots, above each other in piece order.
  const PuzzlePiece* first = puzzle.Piece("1");
  EXPECT_FALSE(first->Upright());
  EXPECT_FALSE(first->isPlaced);
  EXPECT_LT(first->GetSceneObject().GetComponent<engine::SpriteRenderer>()->SortingOrder(),
            puzzle.Piece("4")->GetSceneObject().GetComponent<engine::SpriteRenderer>()->SortingOrder());
  EXPECT_FALSE(puzzle.PlayOpen());
}

TEST(PuzzleTest, AboveLevelFiftyAPieceBelongsToTheBonusLevelOfItsNumber) {
  // By the usual sum, piece 2 of puzzle 6 would belong to Level 62. That is past fifty, so the
  // piece's own number picks the bonus level instead: "Level bonus 2".
  PuzzleWorld puzzle(6, 3);
  puzzle.game->Complete("Level bonus 2", 3);
  ASSERT_TRUE(puzzle.game->Enter());
  puzzle.game->Frames(1);
  EXPECT_EQ(puzzle.Piece("2")->LevelName(), "Level bonus 2");
  EXPECT_TRUE(puzzle.Shown("2"));
  EXPECT_FALSE(puzzle.Shown("1"));
}

TEST(PuzzleTest, ThePuzzleCheatShowsEveryPieceOnlyWhileCheatsAreEnabled) {
  {
    PuzzleWorld puzzle;
    Vantor::Common::Cheats::SetEnabled(false);
    EXPECT_FALSE(Meta::PuzzleCheat::Toggle());
    // The switch is stored even though cheats are off; On() also asks whether cheats are enabled,
    // so it still answers false.
    Meta::PuzzleCheat::SetOn(true);
    EXPECT_FALSE(Meta::PuzzleCheat::On()) << "off while cheats are off, whatever the switch says";
    ASSERT_TRUE(puzzle.game->Enter());
    puzzle.game->Frames(1);
    EXPECT_FALSE(puzzle.Shown("1"));
    // The cheat's key does nothing either.
    testsupport::ScriptKeyNextFrame(puzzle.game->world, puzzle.game->backend, "key", Meta::PuzzleCheat::ToggleKey);
    puzzle.game->Frames(2);
    EXPECT_FALSE(puzzle.Shown("1"));
  }
  {
    PuzzleWorld puzzle;
    Vantor::Common::Cheats::SetEnabled(true);
    // Set before the scene is entered, so the pieces show from the start although no level was
    // completed.
    Meta::PuzzleCheat::SetOn(true);
    ASSERT_TRUE(puzzle.game->Enter());
    puzzle.game->Frames(1);
    for (const char* name : {"1", "2", "3", "4"}) EXPECT_TRUE(puzzle.Shown(name)) << name;
  }
  // With cheats on, the key on the open board shows the pieces at once.
  PuzzleWorld puzzle;
  // The world before this one switched the cheat off as it was destroyed. The key press below
  // therefore turns it on; had the switch stayed on, the press would turn it off.
  Vantor::Common::Cheats::SetEnabled(true);
  ASSERT_TRUE(puzzle.game->Enter());
  puzzle.game->Frames(1);
  EXPECT_FALSE(puzzle.Shown("2"));
  testsupport::ScriptKeyNextFrame(puzzle.game->world, puzzle.game->backend, "key", Meta::PuzzleCheat::ToggleKey);
  puzzle.game->Frames(2);
  EXPECT_TRUE(Meta::PuzzleCheat::On());
  for (const char* name : {"1", "2", "3", "4"}) EXPECT_TRUE(puzzle.Shown(name)) << name;
}

TEST(PuzzleTest, APieceDroppedOnItsSpotTurnedStaysLooseAndUprightItIsPlacedForGood) {
  PuzzleWorld puzzle;
  puzzle.game->Complete("Level 2", 3);
  ASSERT_TRUE(puzzle.game->Enter());
  puzzle.game->Frames(1);
  PuzzlePiece* piece = puzzle.Piece("2");
  ASSERT_TRUE(piece->isUnlocked);
  ASSERT_FALSE(piece->Upright());
  int placed = 0;
  // Counts just the calls that pass 0, which is this board's puzzleNum. The piece is number 2, so
  // a handler given the piece's number would leave the count at zero.
  const int key = PuzzlePiece::PiecePlacedHandler.Add([&](int number) { placed += number == 0 ? 1 : 0; });
  const engine::Vector3 start = piece->GetSceneObject().GetTransform().Position();
  const engine::Vector2 spot = puzzle.SpotOf("2");
  // The pointer takes hold at the piece's own position, so there is no offset between the two and
  // the piece's x can be compared with the pointer's.
  piece->DragStart({start.x, start.y});
  piece->Drag(spot);
  EXPECT_FLOAT_EQ(piece->GetSceneObject().GetTransform().Position().x, spot.x) << "the piece follows the pointer";
  EXPECT_FALSE(piece->isPlaced) << "turned, it does not snap";
  // Far-off pointer positions are not followed.
  piece->Drag({6.0f, 0.0f});
  EXPECT_FLOAT_EQ(piece->GetSceneObject().GetTransform().Position().x, spot.x);
  // Four quarter turns make a full circle, so the limit ends the loop even if the piece never
  // reads as upright; the ASSERT after it then reports that.
  for (int turns = 0; turns < 4 && !piece->Upright(); ++turns) piece->Click();
  ASSERT_TRUE(piece->Upright());
  EXPECT_FALSE(piece->isDragged) << "a click clears the drag";
  // The clicks cleared the drag, so a new one has to begin before the piece follows the pointer
  // again.
  piece->DragStart(spot);
  // The board sets minDistance to 0.3: half a unit away is too far to snap, while the 0.1 of the
  // next drag is near enough.
  piece->Drag({spot.x + 0.5f, spot.y});
  EXPECT_FALSE(piece->isPlaced) << "too far from its spot";
  piece->Drag({spot.x + 0.1f, spot.y});
  EXPECT_TRUE(piece->isPlaced);
  // The handler list is static and the lambda refers to a local variable, so it must be removed
  // before the test ends.
  PuzzlePiece::PiecePlacedHandler.Remove(key);
  EXPECT_EQ(placed, 1);
  // The piece was dropped 0.1 to the side, yet it lies exactly on the spot: placing it moves it
  // the rest of the way.
  EXPECT_FLOAT_EQ(piece->GetSceneObject().GetTransform().Position().x, spot.x);
  // With its collider off, a placed piece can no longer be picked up by the pointer.
  EXPECT_FALSE(piece->GetSceneObject().GetComponent<engine::Collider2D>()->Enabled());
  EXPECT_FLOAT_EQ(puzzle.Counter("PieceCompleted2"), 1.0f);
  EXPECT_EQ(puzzle.Board()->placedCount, 1);
  EXPECT_FLOAT_EQ(piece->GetSceneObject().GetComponent<engine::SpriteRenderer>()->GetFloat("_OutlineEnabled"), 0.0f);
}

TEST(PuzzleTest, AClickOnAPieceThroughThePointerTurnsItAQuarterClockwise) {
  PuzzleWorld puzzle;
  puzzle.game->Complete("Level 1", 3);
  ASSERT_TRUE(puzzle.game->Enter());
  puzzle.game->Frames(1);
  PuzzlePiece* piece = puzzle.Piece("1");
  const float angle = piece->GetSceneObject().GetTransform().LocalRotation();
  const engine::Vector3 at = piece->GetSceneObject().GetTransform().Position();
  const engine::Vector3 screen = engine::Camera::Main()->WorldToScreenPoint(at);
  testsupport::ScriptNextFrame(puzzle.game->world, puzzle.game->backend, "click", {screen.x, screen.y});
  puzzle.game->Frames(3);
  // Clockwise turns lower the angle, and a full turn is folded back to zero. A piece at -90 goes
  // to -180, while one at -270 reaches -360 and is expected at 0.
  float turned = angle - 90.0f;
  if (turned <= -360.0f) turned += 360.0f;
  EXPECT_FLOAT_EQ(piece->GetSceneObject().GetTransform().LocalRotation(), turned);
  EXPECT_FALSE(piece->isPlaced);
}

TEST(PuzzleTest, APieceDraggedThroughThePointerOntoItsSpotIsPlaced) {
  PuzzleWorld puzzle;
  puzzle.game->Complete("Level 3", 4);
  ASSERT_TRUE(puzzle.game->Enter());
  puzzle.game->Frames(1);
  PuzzlePiece* piece = puzzle.Piece("3");
  while (!piece->Upright()) piece->Click();
  // The script takes screen points, while pieces and spots are in world units, so each point goes
  // through the camera first.
  auto screenOf = [](engine::Vector2 world) {
    const engine::Vector3 screen = engine::Camera::Main()->WorldToScreenPoint({world.x, world.y, 0.0f});
    return engine::Vector2{screen.x, screen.y};
  };
  const engine::Vector3 at = piece->GetSceneObject().GetTransform().Position();
  const engine::Vector2 from{at.x, at.y};
  const engine::Vector2 to = puzzle.SpotOf("3");
  auto& world = puzzle.game->world;
  auto& backend = puzzle.game->backend;
  // The pointer is moved over the piece and given a frame there before the press. Each scripted
  // event is followed by at least one frame, so that it is handled before the next is set.
  testsupport::ScriptNextFrame(world, backend, "move", screenOf(from));
  puzzle.game->Frames(1);
  testsupport::ScriptNextFrame(world, backend, "press", screenOf(from));
  puzzle.game->Frames(1);
  // The way is cut into ten steps, each with its own frame, because a piece does not follow a
  // pointer that jumps far from it. Step 3 stands at 0.3 of the way, and step 10 exactly on the
  // spot.
  for (int step = 1; step <= 10; ++step) {
    testsupport::ScriptNextFrame(world, backend, "move", screenOf(engine::Vector2::Lerp(from, to, step / 10.0f)));
    puzzle.game->Frames(1);
  }
  testsupport::ScriptNextFrame(world, backend, "release", screenOf(to));
  puzzle.game->Frames(2);
  EXPECT_TRUE(piece->isPlaced);
  EXPECT_TRUE(piece->Upright()) << "a drag does not turn it";
  EXPECT_FLOAT_EQ(puzzle.Counter("PieceCompleted3"), 1.0f);
}

TEST(PuzzleTest, ABoardWhosePiecesWerePlacedBeforeCompletesAsItOpensAndItsPlayButtonOpens) {
  PuzzleWorld puzzle;
  // No level is completed here, so the saved counters alone must make the pieces show as placed.
  for (int n = 1; n <= 4; ++n) puzzle.game->Player()->SavePersistentResourceCount("PieceCompleted" + std::to_string(n), 1.0f);
  ASSERT_TRUE(puzzle.game->Enter());
  puzzle.game->Frames(1);
  // The four saved pieces are counted as the board opens and match its piecesCount of 4. That
  // completes the board without any drag and writes its own counter, named after puzzle 0.
  EXPECT_EQ(puzzle.Board()->placedCount, 4);
  EXPECT_TRUE(puzzle.Board()->Completed());
  EXPECT_FLOAT_EQ(puzzle.Counter("PuzzleCompleted0"), 1.0f);
  EXPECT_TRUE(puzzle.PlayOpen());
  for (const char* name : {"1", "2", "3", "4"}) {
    EXPECT_TRUE(puzzle.Piece(name)->isPlaced) << name;
    EXPECT_TRUE(puzzle.Shown(name)) << name;
  }
  // Leads to the scene that the board's sceneName gives.
  puzzle.Board()->Play();
  EXPECT_EQ(puzzle.game->SceneAfterSwitch(), "Bonus 1");
}

TEST(PuzzleTest, APieceWhoseNameIsNoNumberIsLeftOutWithALogLine) {
  PuzzleWorld puzzle(0, 2, R"({"name": "corner", "components": [{"type": "SpriteRenderer", "sprite": "sprites/Locked"},
      {"type": "BoxCollider2D"}, {"type": "PuzzlePiece", "puzzleNum": 0}]})");
  // The cheat shows every numbered piece without any stars, so "corner" can stay hidden here for
  // no other reason than its name.
  Vantor::Common::Cheats::SetEnabled(true);
  Meta::PuzzleCheat::SetOn(true);
  // Cleared before entering, so that the error count covers just what this board logs while it
  // opens. A badly named piece must not count as an error.
  engine::Log::ResetCounters();
  ASSERT_TRUE(puzzle.game->Enter());
  puzzle.game->Frames(1);
  EXPECT_EQ(engine::Log::ErrorCount(), 0) << engine::Log::LastError();
  EXPECT_FALSE(puzzle.Shown("corner"));
  EXPECT_TRUE(puzzle.Shown("1"));
}

// The shipped boards on the map: the button opens the first, pieces of the won levels show, Back returns.
TEST(PuzzleTest, TheShippedPuzzleOpensFromTheMapWithThePiecesOfTheLevelsWon) {
  maptest::MapWorld game(maptest::MapWorld::ShippedContent{});
  game.Complete("Level 1", 3);
  // One star is below the three needed, so piece 2 of the first board stays locked although its
  // level was completed.
  game.Complete("Level 2", 1);
  // Belongs to the second board: puzzle 1 and piece 2 give Level 12.
  game.Complete("Level 12", 3);
  // The comic after Level 1 was seen on an earlier visit.
  game.Player()->SavePersistentResourceCount("comicsLevel 1", 1.0f);
  ASSERT_TRUE(game.Enter());
  game.Frames(2);
  auto* opener = game.world.FindObjectOfType<Meta::PuzzleOpener>();
  ASSERT_NE(opener, nullptr);
  // A number without a board leaves the puzzle closed; the valid number after it still opens.
  opener->OpenPuzzle(7);
  EXPECT_FALSE(opener->IsOpen()) << "no such board";
  opener->OpenPuzzle(0);
  game.Frames(2);
  EXPECT_TRUE(opener->IsOpen());
  EXPECT_FALSE(game.Any("MapCanvas")->ActiveSelf());
  auto pieces = game.world.FindObjectsOfType<PuzzlePiece>();
  ASSERT_EQ(pieces.size(), 10u);
  // Of Levels 1 to 10 just Level 1 has three stars, so piece "1" must be unlocked and each other
  // piece locked.
  for (PuzzlePiece* piece : pieces) {
    EXPECT_EQ(piece->isUnlocked, piece->GetSceneObject().Name() == "1") << piece->GetSceneObject().Name();
  }
  // The second board holds the pieces of Levels 11 to 16.
  opener->OpenPuzzle(1);
  game.Frames(2);
  pieces = game.world.FindObjectsOfType<PuzzlePiece>();
  ASSERT_EQ(pieces.size(), 6u);
  for (PuzzlePiece* piece : pieces) {
    // Puzzle 1 adds ten to the piece's name, so piece "6" belongs to Level 16.
    EXPECT_EQ(piece->LevelName(), "Level " + std::to_string(10 + std::stoi(piece->GetSceneObject().Name())));
    EXPECT_EQ(piece->isUnlocked, piece->GetSceneObject().Name() == "2") << piece->GetSceneObject().Name();
  }
  // Closing brings the map's canvas back and leaves no piece to be found in the scene.
  opener->ClosePuzzle();
  game.Frames(1);
  EXPECT_TRUE(game.Any("MapCanvas")->ActiveSelf());
  EXPECT_TRUE(game.world.FindObjectsOfType<PuzzlePiece>().empty());
}

}  // namespace
