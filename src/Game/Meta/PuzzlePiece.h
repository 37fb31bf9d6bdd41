#pragma once

#include <optional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Callbacks.h"
#include "engine/Color.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Vector2.h"
#include "engine/content/TypeDescription.h"

namespace engine {
class Template;
class SpriteRenderer;
class Collider2D;
}  // namespace engine

namespace Meta {

// One draggable piece of a puzzle board on the map, a world object with a sprite and a collider. Its
// object's name is its piece number; piece N of puzzle P belongs to the level numbered N + P x 10
// ("Level 23" for piece 3 of puzzle 2; above 50, the bonus level "Level bonus N"). The piece shows once
// that level is complete with three stars or more (or while the puzzle cheat is on), lies scattered
// and turned until the player drags it onto its spot upright, and stays placed: the profile keeps
// "PieceCompleted" + the level's number.
//
// Pointer: a press on the topmost piece under it takes it; moving it further than DragPixels drags it,
// releasing without a drag turns it a quarter turn clockwise.
class PuzzlePiece : public engine::Behaviour {
 public:
  static constexpr float MAX_Y_POS = 10.0f;
  // Pointer positions farther than this from the board's middle, in world units, are not followed.
  static constexpr float DragLimit = 5.2f;
  static constexpr float DragPixels = 4.0f;
  // Loose pieces are drawn above placed ones, in piece order.
  static constexpr int LooseSortingOrder = 10;
  static constexpr int PlacedSortingOrder = 1;
  static constexpr const char* PieceCompletedKey = "PieceCompleted";
  static constexpr const char* PuzzleCompletedKey = "PuzzleCompleted";

  // Raised with the puzzle's number when one of its pieces is placed.
  static engine::Callbacks<int> PiecePlacedHandler;

  // Authored fields: puzzleResourceName, puzzleNum, color, minDistance, placePrefab, material,
  // outlineThinkness.
  static void Describe(engine::TypeDescription<PuzzlePiece>& d);

  void OnFirstFrame() override;
  void OnFrame() override;

  void Unlock();
  // The pointer's handling, in world points.
  void DragStart(engine::Vector2 pointer);
  void Drag(engine::Vector2 pointer);
  void Click();
  void Place();

  // The level whose result shows this piece: "Level N", or "Level bonus N" above 50.
  std::string LevelName() const;
  engine::SceneObject* PlaceSpot() const { return place.Get(); }
  bool Upright() const;

  std::string puzzleResourceName;
  int puzzleNum = 0;
  engine::Color color{1.0f, 0.85f, 0.3f, 1.0f};
  float minDistance = 0.3f;
  const engine::Template* placePrefab = nullptr;
  engine::Ref<engine::SpriteRenderer> material;
  bool isDragged = false;
  bool isPlaced = false;
  bool isUnlocked = false;
  float outlineThinkness = 4.0f;
  engine::Ref<engine::SceneObject> place;
  int puzzleIndx = 0;
  int levelNum = 0;
  engine::Vector2 lastMousePosition{};

 private:
  void MakePlace();
  void SetShown(bool shown);
  void SetOutline(bool on);
  static std::optional<engine::Vector2> PointerWorld();
  static PuzzlePiece* TopmostAt(engine::World& world, engine::Vector2 point);
  engine::Collider2D* Collider() const;

  bool _pressed = false;
  bool _ready = false;
  engine::Vector2 _pressScreen{};
};

}  // namespace Meta
