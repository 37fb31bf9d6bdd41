#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/content/FieldValue.h"
#include "engine/content/ObjectScope.h"

namespace engine {

class Component;
class ContentDatabase;
class ContentErrors;
class SceneObject;
class Template;
class TypeInfo;
class World;

// Builds object trees from content: the objects of a scene file and copies of templates. Objects and
// components are all created first, then Finish() fills the fields, so a reference may name an
// object written later in the file. Use it inside a World::BuildScope: no hook runs until the scope
// closes, by which time everything is whole.
//
// An object: {"id": "door", "name": "Door", "tag": "Light", "active": true, "position": [x, y(, z)],
//             "rotation": degrees, "scale": [x, y(, z)], "components": [...], "children": [...]}
// A component: {"type": "BoxCollider2D", "size": [1, 2], "isTrigger": true} (its fields inline).
// A template copy: {"id": "w1", "template": "units/Worker", "position": [3, 4],
//                   "overrides": {"#body/BoxCollider2D": {"size": [2, 2]}, "#hat": {"active": false},
//                                 "#/Worker": {"speed": 2}}}
// "#id" in an override key is an object of the template ("#" alone is its root), "/Type" one of its
// components (the first of that type). The copy's own name, tag, active, placement, components and
// children apply to the template's root. Override values are read in the scene's scope; the
// template's own values in the copy's scope.
class SceneBuilder {
 public:
  SceneBuilder(World& world, const ContentDatabase& database, ContentErrors& errors);
  ~SceneBuilder();
  SceneBuilder(const SceneBuilder&) = delete;
  SceneBuilder& operator=(const SceneBuilder&) = delete;

  // The objects of a scene file ({"objects": [...]}) as roots of the world's active scene. `scene`
  // must stay alive until Finish.
  void AddScene(const nlohmann::json& scene, const std::string& file);
  // One copy of a template under `parent` (a root of the active scene when none); nullptr when its
  // root could not be made.
  SceneObject* AddTemplate(const Template& source, SceneObject* parent);
  // Fills every component made so far with its authored fields.
  void Finish();
  // The topmost objects made.
  const std::vector<SceneObject*>& Roots() const { return _roots; }
  // Destroys everything made (after errors). Inside the build scope no hook has run on any of it.
  void DestroyAll();

 private:
  struct Override;
  struct Pending {
    Component* component;
    const TypeInfo* type;
    std::vector<FieldValue> values;
    ReadContext where;
  };

  SceneObject* BuildNode(const nlohmann::json& node, const ReadContext& where, ObjectScope& scope, SceneObject* parent,
                         std::vector<Override>* overrides, bool templateRoot);
  SceneObject* BuildCopy(const nlohmann::json& node, const ReadContext& where, SceneObject* parent);
  void ApplyProperties(SceneObject& object, const nlohmann::json& properties, const ReadContext& where);
  void AddComponents(SceneObject& object, const nlohmann::json& list, const ReadContext& where);
  std::vector<Override> ReadOverrides(const nlohmann::json& json, const ReadContext& where);
  void ApplyOverrides(SceneObject& object, const std::string& id, std::vector<Override>& overrides);
  ObjectScope& NewScope();

  World& _world;
  const ContentDatabase& _database;
  ContentErrors& _errors;
  std::vector<std::unique_ptr<ObjectScope>> _scopes;
  std::vector<Pending> _pending;
  std::vector<SceneObject*> _roots;
  std::vector<const Template*> _building;  // templates being copied, innermost last
};

}  // namespace engine
