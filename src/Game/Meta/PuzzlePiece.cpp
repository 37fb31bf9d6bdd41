/*
 * Takes a piece from its first frame to its resting place. OnFirstFrame derives the numbers from
 * the object's name, reads the profile, makes the target spot and then either places the piece or
 * scatters it. From then on OnFrame polls the mouse and turns a press into DragStart and Drag, or
 * into Click. A successful drag and a placement remembered by the profile both end in Place, so
 * listeners of PiecePlacedHandler hear of old and new placements alike.
 */
#include "Game/Meta/PuzzlePiece.h"

#include <cmath>

#include "Game/Level/ActivePlayer.h"
#include "Game/Meta/NameNumber.h"
#include "Game/Meta/PuzzleCheat.h"
#include "Game/Profile/KestraPlayerProfile.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/content/Registration.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace Meta {

engine::Callbacks<int> PuzzlePiece::PiecePlacedHandler;

void PuzzlePiece::Describe(engine::TypeDescription<PuzzlePiece>& d) {
  d.Optional("puzzleResourceName", &PuzzlePiece::puzzleResourceName);
  d.Field("puzzleNum", &PuzzlePiece::puzzleNum);
  d.Optional("color", &PuzzlePiece::color);
  d.Optional("minDistance", &PuzzlePiece::minDistance);
  d.Optional("placePrefab", &PuzzlePiece::placePrefab);
  d.Optional("material", &PuzzlePiece::material);
  d.Optional("outlineThinkness", &PuzzlePiece::outlineThinkness);
}

std::string PuzzlePiece::LevelName() const {
  // Piece 10 of puzzle 4 has levelNum 50 and gives "Level 50"; piece 3 of puzzle 5 has 53 and
  // gives "Level bonus 3", from the piece number alone.
  if (levelNum <= 50) return "Level " + std::to_string(levelNum);
  return "Level bonus " + std::to_string(puzzleIndx);
}

void PuzzlePiece::OnFirstFrame() {
  if (!material) material = engine::Ref<engine::SpriteRenderer>(GetSceneObject().GetComponent<engine::SpriteRenderer>());
  const std::optional<int> number = NameNumber::Leading(GetSceneObject().Name());
  if (!number) {
    // A piece without a number belongs to no level: it would never show, so it is left out at once.
    engine::Log::Message("PuzzlePiece " + GetSceneObject().Name() + ": the name is not a piece number, left out");
    SetShown(false);
    return;
  }
  puzzleIndx = *number;
  levelNum = puzzleIndx + puzzleNum * 10;
  // Until this is set OnFrame leaves the piece alone and Unlock does not show it, which keeps a
  // piece without a number hidden.
  _ready = true;
  ::Profile::KestraPlayerProfile* player = ::Level::ActivePlayer();
  bool unlocked = PuzzleCheat::On();
  bool placed = false;
  if (player) {
    const ::Profile::LevelResult& result = player->GetLevelResult(LevelName());
    unlocked = unlocked || (result.Complete() && result.StarsCount() > 2);
    // Either key is enough: a finished puzzle places all its pieces, even one that has no key of
    // its own.
    placed = player->GetPersistentResourceCount(PuzzleCompletedKey + std::to_string(puzzleNum)) > 0.0f ||
             player->GetPersistentResourceCount(PieceCompletedKey + std::to_string(levelNum)) > 0.0f;
  }
  // A placed piece counts as unlocked whatever its level result says, so it cannot vanish from the
  // board.
  isUnlocked = unlocked || placed;
  // This has to run before the piece is moved below, because the spot is made at the piece's
  // authored position.
  MakePlace();
  if (placed) {
    Place();
  } else {
    if (engine::Collider2D* collider = Collider()) collider->SetEnabled(true);
    if (engine::SpriteRenderer* renderer = material.Get()) renderer->SetSortingOrder(LooseSortingOrder + puzzleIndx);
    SetOutline(true);
    engine::Transform& transform = GetSceneObject().GetTransform();
    // Whole quarter turns only, so that the 90 degree steps of Click can bring the piece back
    // upright.
    transform.SetLocalRotation(-90.0f * static_cast<float>(engine::Random::Range(1, 4)));
    transform.SetLocalPosition({engine::Random::Range(-0.5f, 1.5f), engine::Random::Range(-1.5f, 2.5f),
                                transform.LocalPosition().z});
  }
  // Comes last because the collider was switched on above for every loose piece; for one still
  // locked this turns it off again.
  SetShown(isUnlocked);
}

void PuzzlePiece::MakePlace() {
  if (place) return;
  engine::Transform& transform = GetSceneObject().GetTransform();
  engine::SceneObject* parent = transform.Parent() ? &transform.Parent()->GetSceneObject() : nullptr;
  engine::SceneObject* spot = nullptr;
  if (placePrefab) spot = engine::Instantiate(*placePrefab, parent, transform.Position());
  // With no prefab, or when instantiating yields nothing, a bare object marks the spot, since Drag
  // can only place a piece that has one.
  if (!spot) {
    spot = GetSceneObject().GetWorld().CreateObject("Place " + GetSceneObject().Name(), parent);
    spot->GetTransform().SetPosition(transform.Position());
  }
  place = engine::Ref<engine::SceneObject>(spot);
}

void PuzzlePiece::Unlock() {
  isUnlocked = true;
  if (_ready) SetShown(true);
}

void PuzzlePiece::SetShown(bool shown) {
  if (engine::SpriteRenderer* renderer = material.Get()) renderer->SetEnabled(shown);
  // A placed piece stays visible but no longer takes presses.
  if (engine::Collider2D* collider = Collider()) collider->SetEnabled(shown && !isPlaced);
}

void PuzzlePiece::SetOutline(bool on) {
  engine::SpriteRenderer* renderer = material.Get();
  if (!renderer) return;
  renderer->SetFloat("_OutlineEnabled", on ? 1.0f : 0.0f);
  renderer->SetFloat("_OutlineThinkness", outlineThinkness);
  renderer->SetFloat("_OutlineColor.r", color.r);
  renderer->SetFloat("_OutlineColor.g", color.g);
  renderer->SetFloat("_OutlineColor.b", color.b);
  renderer->SetFloat("_OutlineColor.a", color.a);
}

engine::Collider2D* PuzzlePiece::Collider() const { return GetSceneObject().GetComponent<engine::Collider2D>(); }

bool PuzzlePiece::Upright() const {
  // fmod keeps the sign, so negative angles are lifted by a turn: -270 becomes 90 and fails, while
  // -0.2 becomes 359.8 and passes within the half degree allowed.
  float angle = std::fmod(GetSceneObject().GetTransform().LocalRotation(), 360.0f);
  if (angle < 0.0f) angle += 360.0f;
  return angle < 0.5f || angle > 359.5f;
}

void PuzzlePiece::DragStart(engine::Vector2 pointer) {
  lastMousePosition = pointer;
  isDragged = true;
}

void PuzzlePiece::Drag(engine::Vector2 pointer) {
  if (isPlaced) return;
  // lastMousePosition is left unchanged here, so the piece catches up when the pointer returns:
  // from x 5.0 out to 6.0 nothing moves, then back at 4.8 the step is -0.2.
  if (std::fabs(pointer.x) > DragLimit || std::fabs(pointer.y) > DragLimit) return;
  engine::Transform& transform = GetSceneObject().GetTransform();
  const engine::Vector3 at = transform.Position();
  // Moving by the pointer's step, not to the pointer, keeps the piece held at the point where it
  // was grabbed.
  const engine::Vector2 step = pointer - lastMousePosition;
  transform.SetPosition({at.x + step.x, at.y + step.y, at.z});
  lastMousePosition = pointer;
  const engine::SceneObject* spot = place.Get();
  if (!spot || !Upright()) return;
  const engine::Vector3 now = transform.Position();
  const engine::Vector3 target = spot->GetTransform().Position();
  // Depth is ignored. With the default minDistance of 0.3, a piece 0.2 off in both x and y is
  // about 0.28 away and snaps in.
  if (engine::Vector2::Distance({now.x, now.y}, {target.x, target.y}) < minDistance) Place();
}

void PuzzlePiece::Click() {
  isDragged = false;
  if (isPlaced) return;
  engine::Transform& transform = GetSceneObject().GetTransform();
  // The remainder keeps the angle within one turn: -270 less 90 is -360, which becomes 0. A click
  // never places the piece, even right over its spot; that takes a drag.
  float angle = std::fmod(transform.LocalRotation() - 90.0f, 360.0f);
  if (angle <= -360.0f) angle += 360.0f;
  transform.SetLocalRotation(angle);
  const engine::Vector3 local = transform.LocalPosition();
  if (local.y > MAX_Y_POS) transform.SetLocalPosition({local.x, local.y - 1.0f, local.z});
}

void PuzzlePiece::Place() {
  engine::Transform& transform = GetSceneObject().GetTransform();
  if (const engine::SceneObject* spot = place.Get()) {
    const engine::Vector3 target = spot->GetTransform().Position();
    // Only x and y snap to the spot; the piece keeps its own depth.
    transform.SetPosition({target.x, target.y, transform.Position().z});
  }
  transform.SetLocalRotation(0.0f);
  isPlaced = true;
  isDragged = false;
  _pressed = false;
  if (engine::Collider2D* collider = Collider()) collider->SetEnabled(false);
  // Listeners run when the piece is already marked placed and its collider is off, but before its
  // own key is written to the profile below.
  PiecePlacedHandler.Raise(puzzleNum);
  if (engine::SpriteRenderer* renderer = material.Get()) renderer->SetSortingOrder(PlacedSortingOrder);
  SetOutline(false);
  if (::Profile::KestraPlayerProfile* player = ::Level::ActivePlayer()) {
    player->SavePersistentResourceCount(PieceCompletedKey + std::to_string(levelNum), 1.0f);
  }
}

std::optional<engine::Vector2> PuzzlePiece::PointerWorld() {
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera) return std::nullopt;
  const engine::Vector2 screen = engine::Input::MousePosition();
  const engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
  return engine::Vector2{world.x, world.y};
}

// Every loose piece asks this for itself on a press, and all get the same answer, so just one
// takes the press. Where pieces 3 and 7 overlap, their orders are 13 and 17 and piece 7 wins; on
// equal orders the first one found stays.
PuzzlePiece* PuzzlePiece::TopmostAt(engine::World& world, engine::Vector2 point) {
  PuzzlePiece* best = nullptr;
  int bestOrder = 0;
  for (PuzzlePiece* piece : world.FindObjectsOfType<PuzzlePiece>()) {
    const engine::Collider2D* collider = piece->Collider();
    if (!piece->isUnlocked || piece->isPlaced || !collider || !collider->Participates() || !collider->OverlapPoint(point)) continue;
    const engine::SpriteRenderer* renderer = piece->material.Get();
    const int order = renderer ? renderer->SortingOrder() : 0;
    if (!best || order > bestOrder) {
      best = piece;
      bestOrder = order;
    }
  }
  return best;
}

void PuzzlePiece::OnFrame() {
  if (!_ready || !isUnlocked || isPlaced) {
    _pressed = false;
    return;
  }
  const std::optional<engine::Vector2> pointer = PointerWorld();
  if (!pointer) return;
  if (engine::Input::GetMouseButtonDown(0) && TopmostAt(GetSceneObject().GetWorld(), *pointer) == this) {
    _pressed = true;
    // The press is kept twice: in screen pixels for the drag threshold, and in world units for the
    // movement.
    _pressScreen = engine::Input::MousePosition();
    lastMousePosition = *pointer;
  }
  if (!_pressed) return;
  if (engine::Input::GetMouseButton(0)) {
    // The drag starts from the press point, not from the current pointer, so the first Drag also
    // covers the distance spent crossing the threshold.
    if (!isDragged && (engine::Input::MousePosition() - _pressScreen).Magnitude() > DragPixels) DragStart(lastMousePosition);
    if (isDragged) Drag(*pointer);
  }
  // A button found up also ends the press, in case the frame of the release was missed, as can
  // happen while there is no main camera.
  if (engine::Input::GetMouseButtonUp(0) || !engine::Input::GetMouseButton(0)) {
    _pressed = false;
    if (isDragged) {
      isDragged = false;
    } else {
      Click();
    }
  }
}

}  // namespace Meta

ENGINE_REGISTER_COMPONENT(Meta::PuzzlePiece, "PuzzlePiece")
