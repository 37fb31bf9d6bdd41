/*
 * Gathers the animator controls of a scene object by running a shared, ordered list of sources,
 * each of which appends to one result. The built-in source wraps components that implement the
 * control interface, so that a wrapper outliving its component answers with neutral values. Other
 * sources are added and removed by key.
 */
#include "Vantor/Game/LevelObject/AnimatorControls.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace Vantor::Game::LevelObject {
namespace {
// A component that is an animator control itself, watched so that it is skipped once destroyed.
class ComponentControl final : public IAnimatorControl {
 public:
  // The control must also be a component, since its lifetime is watched through that side;
  // otherwise the wrapper would count as dead from the start. The built-in source tests this
  // before wrapping.
  explicit ComponentControl(IAnimatorControl& control)
      : _component(dynamic_cast<engine::Component*>(&control)), _control(&control) {}

  // The component reference is tested first because the raw control pointer dangles once the
  // component is destroyed. The other methods go through this check before they touch the pointer.
  bool IsAlive() const override { return static_cast<bool>(_component) && _control->IsAlive(); }
  int LayerCount() const override { return IsAlive() ? _control->LayerCount() : 0; }
  bool HasState(const std::string& stateName, int layer) const override {
    return IsAlive() && _control->HasState(stateName, layer);
  }
  void Play(const std::string& stateName, int layer, float normalizedTime) override {
    if (IsAlive()) _control->Play(stateName, layer, normalizedTime);
  }
  bool IsInState(const std::string& stateName, int layer) const override {
    return IsAlive() && _control->IsInState(stateName, layer);
  }
  float CurrentStateLength(int layer) const override { return IsAlive() ? _control->CurrentStateLength(layer) : 0.0f; }
  bool CurrentStateLoops(int layer) const override { return IsAlive() && _control->CurrentStateLoops(layer); }
  void Rebind() override {
    if (IsAlive()) _control->Rebind();
  }

 private:
  engine::Ref<engine::Component> _component;
  IAnimatorControl* _control;
};

struct Entry {
  int key;
  AnimatorControls::Source source;
};

std::vector<Entry>& Sources() {
  static std::vector<Entry> sources{
      {0, [](engine::SceneObject& object, std::vector<std::shared_ptr<IAnimatorControl>>& found) {
         for (IAnimatorControl* control : object.GetComponentsInChildren<IAnimatorControl>()) {
           if (dynamic_cast<engine::Component*>(control)) found.push_back(std::make_shared<ComponentControl>(*control));
         }
       }}};
  return sources;
}
}  // namespace

std::vector<std::shared_ptr<IAnimatorControl>> AnimatorControls::Collect(engine::SceneObject& object) {
  std::vector<std::shared_ptr<IAnimatorControl>> found;
  // Runs over a copy, so a source may add or remove sources meanwhile without upsetting the loop;
  // such changes show at the next Collect.
  for (const Entry& entry : std::vector<Entry>(Sources())) entry.source(object, found);
  return found;
}

int AnimatorControls::AddSource(Source source) {
  static int nextKey = 0;
  // Keys start at 1 and are not reused after removal, so an old key can't remove a newer source.
  Sources().push_back({++nextKey, std::move(source)});
  return nextKey;
}

void AnimatorControls::RemoveSource(int key) {
  // Key 0 belongs to the built-in source, which must stay. An unknown key removes nothing.
  if (key == 0) return;
  std::erase_if(Sources(), [key](const Entry& entry) { return entry.key == key; });
}

}  // namespace Vantor::Game::LevelObject
