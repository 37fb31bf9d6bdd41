/*
 * Extends LocalizedText to objects that draw their text with a TextRenderer; lookup, triggers and
 * the warning stay in the base, and only Show differs.
 */
#include "Vantor/Common/UI/LocalizedTextMesh.h"

#include "engine/SceneObject.h"
#include "engine/content/Registration.h"
#include "engine/render/TextRenderer.h"

namespace Vantor::Common::UI {

void LocalizedTextMesh::Describe(engine::TypeDescription<LocalizedTextMesh>& d) { d.Base<LocalizedText>(); }

bool LocalizedTextMesh::Show(const std::string& text) {
  // The UI Text wins when the object has both elements.
  if (LocalizedText::Show(text)) return true;
  auto* renderer = GetSceneObject().GetComponent<engine::TextRenderer>();
  if (!renderer) return false;
  renderer->SetText(text);
  return true;
}

}  // namespace Vantor::Common::UI

ENGINE_REGISTER_COMPONENT(Vantor::Common::UI::LocalizedTextMesh, "LocalizedTextMesh")
