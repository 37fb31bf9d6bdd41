/*
 * Decides once, at the first frame, whether a found mark shows, from the player's counter and the
 * button above it.
 */
#include "Game/Meta/HiddenObjectIcon.h"

#include "Game/Level/ActivePlayer.h"
#include "Game/Profile/KestraPlayerProfile.h"
#include "Vantor/Game/Resources/Resource.h"
#include "engine/SceneObject.h"
#include "engine/content/Registration.h"
#include "engine/ui/Button.h"

namespace Meta {

void HiddenObjectIcon::Describe(engine::TypeDescription<HiddenObjectIcon>& d) {
  d.Field("objectResource", &HiddenObjectIcon::objectResource);
}

void HiddenObjectIcon::OnCreated() { ::Profile::KestraPlayerProfile::Initialize(); }

void HiddenObjectIcon::OnFirstFrame() {
  const ::Profile::KestraPlayerProfile* player = ::Level::ActivePlayer();
  // The cast drops the fraction, so 1.0 counts as found while 0 and 2 do not.
  const bool found = player && objectResource &&
                     static_cast<int>(player->GetPersistentResourceCount(objectResource->Name())) == 1;
  // The search starts at the parent, so a Button on the mark itself is not considered; with no
  // parent the mark stays hidden.
  engine::Transform* parent = GetSceneObject().GetTransform().Parent();
  const engine::ui::Button* button =
      parent ? parent->GetSceneObject().GetComponentInParent<engine::ui::Button>() : nullptr;
  GetSceneObject().SetActive(found && button && button->Interactable());
}

}  // namespace Meta

ENGINE_REGISTER_COMPONENT(Meta::HiddenObjectIcon, "HiddenObjectIcon")
