/*
 * Instantiates one authored template beside the loader's own object and keeps a reference to the
 * copy, which Ui() hands out.
 */
#include "Game/Level/UILoader.h"

#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Registration.h"

namespace Level {

void UILoader::Describe(engine::TypeDescription<UILoader>& d) { d.Field("prefabForUi", &UILoader::_prefabForUi); }

void UILoader::OnFirstFrame() {
  // Without a template only a message is logged and _ui stays empty, so Ui() then gives null.
  if (!_prefabForUi) {
    engine::Log::Message("UILoader on " + GetSceneObject().Name() + " has no UI template");
    return;
  }
  engine::Transform* parent = GetSceneObject().GetTransform().Parent();
  _ui = engine::Ref<engine::SceneObject>(engine::Instantiate(*_prefabForUi, parent ? &parent->GetSceneObject() : nullptr));
}

}  // namespace Level

ENGINE_REGISTER_COMPONENT(Level::UILoader, "UILoader")
