/*
 * Copies the positions of two scene objects into the first two points of a line renderer, once at
 * creation and again each frame, looking the renderer up anew each time.
 */
#include "Game/Level/Scripting/LineRendererEditor.h"

#include "engine/Transform.h"
#include "engine/content/Registration.h"
#include "engine/render/LineRenderer.h"

namespace Level::Scripting {

void LineRendererEditor::Describe(engine::TypeDescription<LineRendererEditor>& d) {
  d.Field("point0", &LineRendererEditor::point0);
  d.Field("point1", &LineRendererEditor::point1);
}

engine::LineRenderer* LineRendererEditor::LineRenderer() const { return GetSceneObject().GetComponent<engine::LineRenderer>(); }

void LineRendererEditor::OnCreated() { Follow(); }

void LineRendererEditor::OnFrame() { Follow(); }

void LineRendererEditor::Follow() {
  engine::LineRenderer* line = LineRenderer();
  if (!line) {
    SetEnabled(false);
    return;
  }
  // Points 0 and 1 must exist before they are set. A line with more points keeps the rest
  // unchanged.
  if (line->PositionCount() < 2) line->SetPositionCount(2);
  // The ends are independent: one whose object is gone stays at its last position while the other
  // still follows.
  if (const engine::SceneObject* first = point0.Get()) line->SetPosition(0, first->GetTransform().Position());
  if (const engine::SceneObject* second = point1.Get()) line->SetPosition(1, second->GetTransform().Position());
}

}  // namespace Level::Scripting

ENGINE_REGISTER_COMPONENT(Level::Scripting::LineRendererEditor, "LineRendererEditor")
