/*
 * Walks every object of a built scene and reports button calls that cannot have an effect. For
 * each call it looks up the target object, then the component named on it, then any window that
 * the called method needs. The first of these steps to fail adds one error and ends the check of
 * that call. The openers table holds the methods known to need a window, so a new one is covered
 * by adding an entry there.
 */
#include "Game/Main/ButtonTargetsContentCheck.h"

#include <functional>
#include <optional>

#include "Game/Level/LevelMenu.h"
#include "engine/SceneObject.h"
#include "engine/content/ContentErrors.h"
#include "engine/content/TypeInfo.h"
#include "engine/content/TypeRegistry.h"
#include "engine/ui/Button.h"

namespace Main {
namespace {

// "Canvas/Menu/Options"
std::string ButtonTargetsPathOf(const engine::SceneObject& object) {
  // Built from the object upwards, each parent put in front: "Options", then "Menu/Options", then
  // "Canvas/Menu/Options".
  std::string path = object.Name();
  for (const engine::Transform* parent = object.GetTransform().Parent(); parent; parent = parent->Parent()) {
    path = parent->GetSceneObject().Name() + "/" + path;
  }
  return path;
}

engine::Component* ButtonTargetsReceiver(const engine::SceneObject& target, const std::string& component) {
  // An unregistered component name gives null just like a component the target lacks, so both are
  // reported with the same message.
  const engine::TypeInfo* info = engine::TypeRegistry::Instance().FindComponent(component);
  if (!info) return nullptr;
  for (const auto& c : target.Components()) {
    // The type decides, not the name, and the first match in the object's component order is
    // returned.
    if (info->IsComponent(*c)) return c.get();
  }
  return nullptr;
}

// Methods that open a window named in a field of their component: the problem when it is unset.
struct ButtonTargetsOpener {
  // Both component and method must equal those of the call for the entry to apply.
  const char* component;
  const char* method;
  // Returns the end of the error message, or nullopt when the window is set.
  std::function<std::optional<std::string>(engine::Component&)> problem;
};

const std::vector<ButtonTargetsOpener>& ButtonTargetsOpeners() {
  static const std::vector<ButtonTargetsOpener> openers{
      {"LevelMenu", "Options", [](engine::Component& c) -> std::optional<std::string> {
         // The cast relies on the caller passing a receiver that was looked up under this entry's
         // component name.
         if (static_cast<::Level::LevelMenu&>(c).OptionsWindow()) return std::nullopt;
         return "opens no window: the LevelMenu has no \"optionsWindow\"";
       }}};
  return openers;
}

void ButtonTargetsCheckObject(const std::string& where, const engine::SceneObject& object, engine::ContentErrors& errors) {
  for (engine::ui::Button* button : object.GetComponents<engine::ui::Button>()) {
    for (const engine::ui::PersistentCall& call : button->OnClick().Calls()) {
      const std::string place = "button " + ButtonTargetsPathOf(object) + ", call " + call.component + "." + call.method;
      const engine::SceneObject* target = call.target.Get();
      if (!target) {
        errors.Add(where, "", place + ": the call has no target object");
        continue;
      }
      // Such a call is aimed at the target object itself, so there is no component to look for and
      // having a target is enough.
      if (call.component == "SceneObject") continue;
      engine::Component* receiver = ButtonTargetsReceiver(*target, call.component);
      if (!receiver) {
        errors.Add(where, "", place + ": " + target->Name() + " has no " + call.component);
        continue;
      }
      for (const ButtonTargetsOpener& opener : ButtonTargetsOpeners()) {
        if (call.component != opener.component || call.method != opener.method) continue;
        if (auto problem = opener.problem(*receiver)) errors.Add(where, "", place + ": " + *problem);
      }
    }
  }
  // Goes down through all children, so passing the roots covers the whole tree.
  for (const engine::Transform* child : object.GetTransform().Children()) {
    ButtonTargetsCheckObject(where, child->GetSceneObject(), errors);
  }
}

}  // namespace

void ButtonTargetsContentCheck::Built(const std::string& where, const std::vector<engine::SceneObject*>& roots,
                                      engine::ContentErrors& errors) {
  // A template alone may leave its windows to the scene that uses it; a scene is what is played.
  if (where.find('#') != std::string::npos) return;
  // The same where is handed down unchanged, so each error names the scene it came from.
  for (const engine::SceneObject* root : roots) ButtonTargetsCheckObject(where, *root, errors);
}

}  // namespace Main

ENGINE_REGISTER_CONTENT_CHECK(Main::ButtonTargetsContentCheck)
