/*
 * Builds new object trees, either from a template's JSON through SceneBuilder or by copying a live
 * object. The live copy takes two steps: CopyTree makes the objects and components and records
 * each pair in a CopyContext, then the fields are copied with that context. Either way the work
 * happens inside a World::BuildScope.
 */
#include "engine/content/Instantiate.h"

#include <exception>
#include <vector>

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/content/ContentDatabase.h"
#include "engine/content/CopyContext.h"
#include "engine/content/SceneBuilder.h"
#include "engine/content/Template.h"
#include "engine/content/TypeRegistry.h"

namespace engine {
namespace {
// A component whose fields are still to be copied; `type` is kept so that it need not be looked up
// again.
struct CopiedComponent {
  const Component* original;
  Component* copy;
  const TypeInfo* type;
};

// Creates the copy's objects and components (fields come later, once every counterpart exists).
SceneObject* CopyTree(const SceneObject& original, SceneObject* parent, World& world, CopyContext& copies,
                      std::vector<CopiedComponent>& components) {
  // Taken first: the copy may be going under the original itself.
  const std::vector<Transform*> children = original.GetTransform().Children();
  SceneObject* copy = world.CreateObject(original.Name(), parent);
  copy->SetTag(original.Tag());
  const Transform& from = original.GetTransform();
  Transform& to = copy->GetTransform();
  to.SetLocalPosition(from.LocalPosition());
  to.SetLocalRotation(from.LocalRotation());
  to.SetLocalScale(from.LocalScale());
  copy->SetActive(original.ActiveSelf());
  // Objects are mapped as well as components, since a field may refer to either.
  copies.Map(original, *copy);
  for (const auto& component : original.Components()) {
    // Components and children already marked for destruction are left out. They get no pair, so a
    // reference to one still points to the original.
    if (component->DestroyRequested()) continue;
    const Component& c = *component;
    const TypeInfo* type = TypeRegistry::Instance().Find(typeid(c));
    auto made = type ? type->CreateComponent() : nullptr;
    if (!made) {
      Log::Error("Instantiate: the " + c.TypeName() + " of \"" + original.Name() +
                 "\" is not a registered component type and is not copied");
      continue;
    }
    Component* attached = copy->AttachComponent(std::move(made));
    copies.Map(c, *attached);
    components.push_back({&c, attached, type});
  }
  // Parents are created before their children, as each child needs its copied parent.
  for (Transform* child : children) {
    const SceneObject& next = child->GetSceneObject();
    if (!next.DestroyRequested()) CopyTree(next, copy, world, copies, components);
  }
  return copy;
}
}  // namespace

SceneObject* Instantiate(const std::string& templateId, SceneObject* parent, std::optional<Vector3> position) {
  const ContentDatabase* database = ContentDatabase::Current();
  const Template* source = database ? database->FindTemplate(templateId) : nullptr;
  if (!source) {
    Log::Error(database ? "Instantiate: no template \"" + templateId + "\""
                        : "Instantiate: no content is loaded to find the template \"" + templateId + "\" in");
    return nullptr;
  }
  return Instantiate(*source, parent, position);
}

SceneObject* Instantiate(const Template& source, SceneObject* parent, std::optional<Vector3> position) {
  // Without a parent there is nothing to take the world from, so the current one is required.
  World& world = parent ? parent->GetWorld() : World::Require();
  ContentErrors errors;
  // Declared outside the block so that the scope has closed before the errors are logged and the
  // root is returned.
  SceneObject* root = nullptr;
  {
    World::BuildScope scope(world);
    SceneBuilder builder(world, source.Database(), errors);
    root = builder.AddTemplate(source, parent);
    builder.Finish();
    // A template with errors gives no partial result: everything built is destroyed and the caller
    // gets nullptr.
    if (!errors.Empty()) {
      builder.DestroyAll();
      root = nullptr;
    } else if (root && position) {
      root->GetTransform().SetPosition(*position);
    }
  }
  if (!errors.Empty()) {
    Log::Error("Instantiate: the template \"" + source.Id() + "\" has errors:");
    for (const auto& error : errors.List()) Log::Error(error);
  }
  return root;
}

SceneObject* Instantiate(const SceneObject& original, SceneObject* parent, std::optional<Vector3> position) {
  World& world = parent ? parent->GetWorld() : original.GetWorld();
  CopyContext copies;
  std::vector<CopiedComponent> components;
  World::BuildScope scope(world);
  SceneObject* root = CopyTree(original, parent, world, copies, components);
  // CopyTree copied local values, which mean something else without the original's parent. An
  // original at local (1,0,0) under an unrotated, unscaled parent at (10,0,0) needs its copy at
  // (11,0,0). The copy is a root, so its local rotation and scale are its world ones.
  if (!parent) {
    const Transform& from = original.GetTransform();
    Transform& to = root->GetTransform();
    to.SetPosition(from.Position());
    to.SetLocalRotation(from.Rotation());
    to.SetLocalScale(from.LossyScale());
  }
  // Comes after the block above so that a given position wins over the original's.
  if (position) root->GetTransform().SetPosition(*position);
  // Runs only when the whole tree exists: a field may refer to an object created later, and Remap
  // would return the original if its pair were not yet recorded.
  for (const CopiedComponent& c : components) {
    // A failure is logged for this component alone; the others are still copied and the root is
    // still returned.
    try {
      c.type->CopyComponent(*c.original, *c.copy, copies);
    } catch (const std::exception& error) {
      Log::Error("Instantiate: copying the " + c.type->Name() + " of \"" + original.Name() + "\" failed: " +
                 error.what());
    }
  }
  return root;
}

}  // namespace engine
