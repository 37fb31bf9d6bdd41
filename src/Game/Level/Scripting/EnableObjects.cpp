/*
 * Hands out scene objects from the back of a list, one for each call, after a wait. The list is
 * the only record of progress: an object leaves it when its turn comes.
 */
#include "Game/Level/Scripting/EnableObjects.h"

#include <algorithm>

#include "engine/Methods.h"
#include "engine/Waits.h"
#include "engine/content/Registration.h"

namespace Level::Scripting {

void EnableObjects::Describe(engine::TypeDescription<EnableObjects>& d) {
  d.Field("objects", &EnableObjects::objects);
  d.Optional("delayBeforeEnable", &EnableObjects::delayBeforeEnable);
}

// Reversed once, so that taking from the back shows the objects in their authored order.
void EnableObjects::OnFirstFrame() { std::reverse(objects.begin(), objects.end()); }

void EnableObjects::EnableObject() { StartRoutine(ShowNext()); }

engine::Routine EnableObjects::ShowNext() {
  co_await engine::Seconds(delayBeforeEnable);
  // Tested after the wait, because overlapping calls each run their own routine and another may
  // have taken the last object meanwhile.
  if (objects.empty()) co_return;
  engine::Ref<engine::SceneObject> next = objects.back();
  objects.pop_back();
  // A reference that no longer resolves still uses up its call.
  if (engine::SceneObject* shown = next.Get()) shown->SetActive(true);
}

}  // namespace Level::Scripting

ENGINE_REGISTER_COMPONENT(Level::Scripting::EnableObjects, "EnableObjects")
ENGINE_REGISTER_METHOD(Level::Scripting::EnableObjects, "EnableObject", &Level::Scripting::EnableObjects::EnableObject)
