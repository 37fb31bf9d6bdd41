/*
 * Shows an authored scene object at most once per player profile, with a persistent resource count
 * in that profile as the memory. Show tests the profile, the tutorial switch and the count in that
 * order, and Close just hides the object again without touching the count.
 */
#include "Game/Level/Tutorial/FirstTimeHint.h"

#include "Game/Main/Options.h"
#include "Game/Profile/KestraPlayerProfile.h"
#include "Vantor/Common/Profiles/ProfileManager.h"
#include "Vantor/Game/Resources/Resource.h"
#include "engine/Methods.h"
#include "engine/SceneObject.h"
#include "engine/content/Registration.h"

namespace Level::Tutorial {

void FirstTimeHint::Describe(engine::TypeDescription<FirstTimeHint>& d) {
  d.Field("hint", &FirstTimeHint::_hint);
  d.Field("flag", &FirstTimeHint::_flag);
  d.Check([](const FirstTimeHint& hint, const engine::ReadContext& where) {
    // A null flag passes this check, and Show returns early for it.
    if (hint._flag && !hint._flag->Persistent()) where.At("flag").Error("must be a persistent resource");
  });
}

void FirstTimeHint::Show() {
  auto* store = ::Vantor::Common::Profiles::ProfileManager::ExistingInstance();
  auto* player = store ? store->GetActiveProfile<::Profile::KestraPlayerProfile>() : nullptr;
  auto* hint = _hint.Get();
  if (!player || !hint || !_flag) return;
  // A player who switched the tutorials off keeps the hint for when they switch them on again.
  if (player->GetPersistentResourceCount(::Main::Options::TutorialKey) <= 0.0f) return;
  if (player->GetPersistentResourceCount(_flag->Name()) >= 1.0f) return;
  // Saved before the object opens: a count of 0 gets past the check above, and the 1 written here
  // stops the next Show there.
  player->SavePersistentResourceCount(_flag->Name(), 1.0f);
  hint->SetActive(true);
}

void FirstTimeHint::Close() {
  if (auto* hint = _hint.Get()) hint->SetActive(false);
}

}  // namespace Level::Tutorial

ENGINE_REGISTER_COMPONENT(Level::Tutorial::FirstTimeHint, "FirstTimeHint")
ENGINE_REGISTER_METHOD(Level::Tutorial::FirstTimeHint, "Show", &Level::Tutorial::FirstTimeHint::Show)
ENGINE_REGISTER_METHOD(Level::Tutorial::FirstTimeHint, "Close", &Level::Tutorial::FirstTimeHint::Close)
