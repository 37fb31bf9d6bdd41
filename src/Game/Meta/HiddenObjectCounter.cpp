/*
 * Writes the found count over the fixed total into a text, at the first frame and after each find
 * event. Refresh reads the profile again each time, so the event's own number is not needed.
 */
#include "Game/Meta/HiddenObjectCounter.h"

#include "Game/Level/ActivePlayer.h"
#include "Game/Meta/MetaObject.h"
#include "Game/Profile/KestraPlayerProfile.h"
#include "engine/content/Registration.h"

namespace Meta {

void HiddenObjectCounter::Describe(engine::TypeDescription<HiddenObjectCounter>& d) {
  d.Optional("resourceName", &HiddenObjectCounter::resourceName);
  d.Optional("counter", &HiddenObjectCounter::counter);
}

void HiddenObjectCounter::OnCreated() {
  ::Profile::KestraPlayerProfile::Initialize();
  // The listener keeps a Ref and checks it on each event instead of relying on this.
  engine::Ref<HiddenObjectCounter> self(this);
  _foundKey = MetaObject::HiddenObjectFoundHandler.Add([self](int) {
    if (HiddenObjectCounter* shown = self.Get()) shown->Refresh();
  });
}

void HiddenObjectCounter::OnFirstFrame() { Refresh(); }

void HiddenObjectCounter::OnDestroyed() {
  // A key of 0 stands for no listener.
  if (_foundKey != 0) MetaObject::HiddenObjectFoundHandler.Remove(_foundKey);
  _foundKey = 0;
}

void HiddenObjectCounter::Refresh() {
  engine::ui::Text* text = counter.Get();
  // Without an authored counter, the text on the same object is used.
  if (!text) text = GetSceneObject().GetComponent<engine::ui::Text>();
  if (!text) return;
  const ::Profile::KestraPlayerProfile* player = ::Level::ActivePlayer();
  const int found = player ? player->GetPersistentResourcesCount(resourceName) : 0;
  // Seven found gives "7/50"; without a player it reads "0/50".
  text->SetText(std::to_string(found) + "/" + std::to_string(TotalCount));
}

}  // namespace Meta

ENGINE_REGISTER_COMPONENT(Meta::HiddenObjectCounter, "HiddenObjectCounter")
