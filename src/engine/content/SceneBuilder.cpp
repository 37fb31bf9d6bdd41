/*
 * Turns authored JSON trees into live objects in two passes. AddScene and AddTemplate walk a tree
 * through BuildNode, which calls itself for children and goes through BuildCopy for nodes that
 * name a template; BuildCopy then runs BuildNode on the template's own tree. Component fields are
 * not read on the way: they collect in _pending, where overrides can still replace them, until
 * Finish reads and checks them. Mistakes are reported through the ReadContext at hand and building
 * goes on with whatever is still usable, so one run can report many errors.
 */
#include "engine/content/SceneBuilder.h"

#include <algorithm>
#include <exception>

#include "engine/World.h"
#include "engine/content/ContentDatabase.h"
#include "engine/content/ContentErrors.h"
#include "engine/content/Template.h"
#include "engine/content/TypeRegistry.h"
#include "engine/content/ValueCodec.h"

namespace engine {
namespace {
const char* const kObjectKeys[] = {"id",       "name",   "tag",       "active",     "position", "rotation",
                                   "scale",    "template", "overrides", "components", "children"};
// The part of kObjectKeys that an object override may set: identity, components and children stay
// as the template wrote them.
const char* const kPropertyKeys[] = {"name", "tag", "active", "position", "rotation", "scale"};

template <size_t N>
bool IsOneOf(const std::string& key, const char* const (&keys)[N]) {
  return std::any_of(std::begin(keys), std::end(keys), [&](const char* k) { return key == k; });
}

bool SceneBuilderIsNonEmptyString(const nlohmann::json& json) { return json.is_string() && !json.get<std::string>().empty(); }

// A missing member yields a shared static null, so the returned reference stays valid and callers
// treat an absent key and an explicit null alike.
const nlohmann::json& Member(const nlohmann::json& object, const char* key) {
  static const nlohmann::json none;
  auto it = object.find(key);
  return it == object.end() ? none : *it;
}
}  // namespace

// An authored change to an object of a template copy, written in the scene (or template) that copies it.
struct SceneBuilder::Override {
  std::string id;    // the object's id in the template; empty for its root
  std::string type;  // a component type, or empty for the object's own properties
  // Points into the JSON of the copying node, which has to outlive the use of this override.
  const nlohmann::json* values;
  // The place and scope of the override's author, not of the template, so messages and "#id"
  // references belong to the copying file.
  ReadContext where;
  // Set when an object with this id is met. BuildCopy reports the overrides that are still unused
  // at the end.
  bool used = false;
};

SceneBuilder::SceneBuilder(World& world, const ContentDatabase& database, ContentErrors& errors)
    : _world(world), _database(database), _errors(errors) {}

SceneBuilder::~SceneBuilder() = default;

// Scopes are held by pointer because ReadContexts in _pending keep their addresses until Finish;
// growing the vector must not move them.
ObjectScope& SceneBuilder::NewScope() {
  _scopes.push_back(std::make_unique<ObjectScope>());
  return *_scopes.back();
}

void SceneBuilder::AddScene(const nlohmann::json& scene, const std::string& file) {
  ObjectScope& scope = NewScope();
  const ReadContext root(_errors, file, "", &_database, &scope);
  if (!scene.is_object()) {
    root.WrongType("an object", scene);
    return;
  }
  for (auto it = scene.begin(); it != scene.end(); ++it) {
    if (it.key() != "objects") root.At(it.key()).Error("unknown field \"" + it.key() + "\"");
  }
  if (!scene.contains("objects")) {
    root.Error("missing field \"objects\"");
    return;
  }
  const nlohmann::json& objects = scene["objects"];
  const ReadContext list = root.At("objects");
  if (!objects.is_array()) {
    list.WrongType("an array", objects);
    return;
  }
  for (size_t i = 0; i < objects.size(); ++i) {
    // Children are not recorded here, just the top object of each entry. An entry that fails gives
    // nullptr and the rest of the list is still built.
    if (SceneObject* made = BuildNode(objects[i], list.At(i), scope, nullptr, nullptr, false)) _roots.push_back(made);
  }
}

SceneObject* SceneBuilder::AddTemplate(const Template& source, SceneObject* parent) {
  ObjectScope& scope = NewScope();
  const ReadContext where(_errors, source.File(), source.Pointer(), &_database, &scope);
  // Marks the template as being built before its tree is walked, so a nested copy of itself is
  // caught in BuildCopy.
  _building.push_back(&source);
  SceneObject* made = BuildNode(source.Root(), where, scope, parent, nullptr, false);
  _building.pop_back();
  if (made) _roots.push_back(made);
  return made;
}

void SceneBuilder::Finish() {
  // The list is taken out of the member first, so a second Finish handles just the components
  // added since.
  auto pending = std::move(_pending);
  _pending.clear();
  for (const Pending& p : pending) {
    try {
      p.type->ReadComponent(*p.component, p.values, p.where);
    } catch (const std::exception& error) {
      // An exception from one component becomes an error at its place, and the remaining
      // components are still filled.
      p.where.Error(error.what());
    }
  }
  // Checks may look at other components of the copy, so they wait until every one is filled.
  for (const Pending& p : pending) p.type->CheckComponent(*p.component, p.where);
}

void SceneBuilder::DestroyAll() {
  for (SceneObject* root : _roots) _world.Destroy(root);
  _roots.clear();
  // Pending entries hold raw component pointers, so they must go together with the objects; a
  // later Finish would otherwise write into destroyed components.
  _pending.clear();
}

// Makes one object and its subtree. The order matters: own properties and components come first,
// then the overrides of the enclosing template copy, which edit the _pending entries just added.
// Overrides passed down from an enclosing copy therefore win. If a template sets speed 2 on its
// nested copy "w1" and the scene overrides "#w1/Worker" with speed 3, the 2 is put in place inside
// BuildCopy and then replaced by 3.
SceneObject* SceneBuilder::BuildNode(const nlohmann::json& node, const ReadContext& where, ObjectScope& scope,
                                     SceneObject* parent, std::vector<Override>* overrides, bool templateRoot) {
  if (!node.is_object()) {
    where.WrongType("an object", node);
    return nullptr;
  }
  for (auto it = node.begin(); it != node.end(); ++it) {
    if (!IsOneOf(it.key(), kObjectKeys)) where.At(it.key()).Error("unknown field \"" + it.key() + "\"");
  }
  // Stays empty when the id is absent or malformed. The object is still made, but no "#id" can
  // name it.
  std::string id;
  if (node.contains("id")) {
    if (SceneBuilderIsNonEmptyString(node["id"])) {
      id = node["id"].get<std::string>();
    } else {
      where.At("id").WrongType("a non-empty string", node["id"]);
    }
  }
  if (node.contains("overrides") && !node.contains("template")) {
    where.At("overrides").Error("overrides belong to an object made from a \"template\"");
  }

  SceneObject* object = nullptr;
  if (node.contains("template")) {
    object = BuildCopy(node, where, parent);
    if (!object) return nullptr;
  } else {
    // The id serves as a first name; an authored "name" replaces it in ApplyProperties.
    object = _world.CreateObject(id.empty() ? "Object" : id, parent);
  }
  // For a copy this runs after the template and its overrides, so the node's own values win:
  // template position [1, 0], override "#" with [2, 0] and node position [3, 4] end at [3, 4].
  ApplyProperties(*object, node, where);
  AddComponents(*object, Member(node, "components"), where.At("components"));
  // The id goes into the scope of the file that wrote this node. For a copy that is the outer
  // scope, while the template root's own id sits in the copy's scope. On a duplicate the first
  // object keeps the id.
  if (!id.empty() && !scope.Add(id, *object, where.File() + "#" + where.Pointer())) {
    where.At("id").Error("duplicate id \"" + id + "\" (first defined at " + scope.Where(id) + ")");
  }
  if (overrides) {
    // The empty id means the template root in an override, so an object without an id must not be
    // matched here; it would use up the "#" override.
    if (!id.empty()) ApplyOverrides(*object, id, *overrides);
    // A root that has an id answers to both "#id" and "#". The "#" overrides are applied second
    // and win where both set the same value.
    if (templateRoot) ApplyOverrides(*object, "", *overrides);
  }
  const nlohmann::json& children = Member(node, "children");
  if (!children.is_null()) {
    const ReadContext list = where.At("children");
    if (!children.is_array()) {
      list.WrongType("an array", children);
    } else {
      for (size_t i = 0; i < children.size(); ++i) {
        // The same overrides go down to the children, but never with templateRoot set. A child
        // that cannot be made is left out and its siblings continue.
        BuildNode(children[i], list.At(i), scope, object, overrides, false);
      }
    }
  }
  return object;
}

// Makes the template's tree in a fresh scope with its own override list. Overrides of an enclosing
// copy do not reach inside this one; they can change just its root, through the id of the node
// that names the template.
SceneObject* SceneBuilder::BuildCopy(const nlohmann::json& node, const ReadContext& where, SceneObject* parent) {
  const nlohmann::json& reference = node["template"];
  const ReadContext at = where.At("template");
  if (!SceneBuilderIsNonEmptyString(reference)) {
    at.WrongType("a template id", reference);
    return nullptr;
  }
  const std::string templateId = reference.get<std::string>();
  const Template* source = _database.FindTemplate(templateId);
  if (!source) {
    if (const Asset* other = _database.FindAsset(templateId)) {
      at.Error("\"" + templateId + "\" is a " + RegisteredTypeName(typeid(*other)) + ", not a template");
    } else {
      at.Error("no template \"" + templateId + "\"");
    }
    return nullptr;
  }
  // _building holds the chain of open copies. With A containing B and B containing A, the chain is
  // [A, B] when A comes up again, and the recursion stops. Two copies side by side are fine, since
  // each is popped when done.
  if (std::find(_building.begin(), _building.end(), source) != _building.end()) {
    at.Error("the template \"" + templateId + "\" contains itself");
    return nullptr;
  }
  std::vector<Override> overrides;
  if (node.contains("overrides")) overrides = ReadOverrides(node["overrides"], where.At("overrides"));

  ObjectScope& scope = NewScope();
  const ReadContext inside(_errors, source->File(), source->Pointer(), &_database, &scope);
  _building.push_back(source);
  SceneObject* root = BuildNode(source->Root(), inside, scope, parent, &overrides, true);
  _building.pop_back();
  for (const Override& o : overrides) {
    if (!o.used) o.where.Error("no object \"#" + o.id + "\" in the template \"" + templateId + "\"");
  }
  return root;
}

void SceneBuilder::ApplyProperties(SceneObject& object, const nlohmann::json& properties, const ReadContext& where) {
  Transform& transform = object.GetTransform();
  if (properties.contains("name")) {
    std::string name;
    ValueCodec<std::string>::Read(properties["name"], name, where.At("name"));
    // The local name starts empty, so setting it after a value of the wrong type would blank the
    // object's name.
    if (properties["name"].is_string()) object.SetName(name);
  }
  if (properties.contains("tag")) {
    const nlohmann::json& tag = properties["tag"];
    if (!tag.is_string()) {
      where.At("tag").WrongType("a tag name", tag);
    } else if (!_database.GetProject().IsTag(tag.get<std::string>())) {
      where.At("tag").Error("unknown tag \"" + tag.get<std::string>() + "\" (not listed in project.json)");
    } else {
      object.SetTag(tag.get<std::string>());
    }
  }
  if (properties.contains("active")) {
    bool active = object.ActiveSelf();
    ValueCodec<bool>::Read(properties["active"], active, where.At("active"));
    object.SetActive(active);
  }
  if (properties.contains("position")) {
    // Reading starts from the current value, so [3, 4] over (1, 2, 5) gives (3, 4, 5).
    Vector3 position = transform.LocalPosition();
    ValueCodec<Vector3>::Read(properties["position"], position, where.At("position"));
    transform.SetLocalPosition(position);
  }
  if (properties.contains("rotation")) {
    float rotation = transform.LocalRotation();
    ValueCodec<float>::Read(properties["rotation"], rotation, where.At("rotation"));
    transform.SetLocalRotation(rotation);
  }
  if (properties.contains("scale")) {
    Vector3 scale = transform.LocalScale();  // [x, y] keeps z
    ValueCodec<Vector3>::Read(properties["scale"], scale, where.At("scale"));
    transform.SetLocalScale(scale);
  }
}

void SceneBuilder::AddComponents(SceneObject& object, const nlohmann::json& list, const ReadContext& where) {
  if (list.is_null()) return;
  if (!list.is_array()) {
    where.WrongType("an array", list);
    return;
  }
  // A bad entry is reported and skipped. The good ones enter _pending in written order, which
  // decides what "the first of that type" means for overrides.
  for (size_t i = 0; i < list.size(); ++i) {
    const nlohmann::json& entry = list[i];
    const ReadContext at = where.At(i);
    if (!entry.is_object()) {
      at.WrongType("an object", entry);
      continue;
    }
    if (!entry.contains("type")) {
      at.Error("missing field \"type\"");
      continue;
    }
    if (!entry["type"].is_string()) {
      at.At("type").WrongType("a component type", entry["type"]);
      continue;
    }
    const std::string typeName = entry["type"].get<std::string>();
    const TypeInfo* type = TypeRegistry::Instance().FindComponent(typeName);
    if (!type) {
      at.At("type").Error("unknown component type \"" + typeName + "\"");
      continue;
    }
    auto component = type->CreateComponent();
    if (!component) {
      at.At("type").Error("the component type \"" + typeName + "\" cannot be created (it is abstract)");
      continue;
    }
    Component* attached = object.AttachComponent(std::move(component));
    // The fields are stored unread along with their context, so ApplyOverrides can still swap
    // single values and references are resolved in the scope where they were written.
    _pending.push_back({attached, type, FieldValue::Members(entry, at, {"type"}), at});
  }
}

std::vector<SceneBuilder::Override> SceneBuilder::ReadOverrides(const nlohmann::json& json, const ReadContext& where) {
  std::vector<Override> overrides;
  if (!json.is_object()) {
    where.WrongType("an object", json);
    return overrides;
  }
  for (auto it = json.begin(); it != json.end(); ++it) {
    const ReadContext at = where.At(it.key());
    const std::string& key = it.key();
    if (key.empty() || key[0] != '#') {
      at.Error("an override is keyed \"#id\" or \"#id/Type\", not \"" + key + "\"");
      continue;
    }
    if (!it.value().is_object()) {
      at.WrongType("an object", it.value());
      continue;
    }
    const auto slash = key.find('/');
    // "#body/BoxCollider2D" has its slash at 5 and splits into id "body" and type "BoxCollider2D".
    // "#/Worker" gives an empty id, the root, and type "Worker"; "#" alone leaves both empty.
    Override o{key.substr(1, slash == std::string::npos ? std::string::npos : slash - 1),
               slash == std::string::npos ? "" : key.substr(slash + 1), &it.value(), at};
    // "#hat/" has to be refused here, because an empty type would otherwise be taken as an
    // override of the object's own properties.
    if (o.type.empty() && slash != std::string::npos) {
      at.Error("the component type is missing after \"/\"");
      continue;
    }
    if (o.type.empty()) {
      for (auto field = it.value().begin(); field != it.value().end(); ++field) {
        if (!IsOneOf(field.key(), kPropertyKeys)) {
          at.At(field.key()).Error("unknown field \"" + field.key() + "\" (an object override sets name, tag, active, "
                                   "position, rotation or scale)");
        }
      }
    }
    // An override with unknown property keys is kept, so its valid keys still apply.
    overrides.push_back(std::move(o));
  }
  return overrides;
}

void SceneBuilder::ApplyOverrides(SceneObject& object, const std::string& id, std::vector<Override>& overrides) {
  for (Override& o : overrides) {
    if (o.id != id || o.used) continue;
    // Set before the type is looked up, so a wrong component type gives one error and not a second
    // one about a missing object.
    o.used = true;
    if (o.type.empty()) {
      ApplyProperties(object, *o.values, o.where);  // other keys were reported when the override was read
      continue;
    }
    const TypeInfo* type = TypeRegistry::Instance().FindComponent(o.type);
    if (!type) {
      o.where.Error("unknown component type \"" + o.type + "\"");
      continue;
    }
    // The search runs over _pending because the unread values live there. While a copy is being
    // built, the components its node adds are not in the list yet, so the node's overrides reach
    // just those of the template.
    auto target = std::find_if(_pending.begin(), _pending.end(), [&](const Pending& p) {
      return &p.component->GetSceneObject() == &object && type->IsComponent(*p.component);
    });
    if (target == _pending.end()) {
      o.where.Error("no " + o.type + " on \"#" + id + "\" in the template");
      continue;
    }
    // Values are replaced whole by key and the other fields stay: size [1, 2] overridden with [2,
    // 2] becomes [2, 2] while isTrigger is untouched. Each value brings its own context, so a
    // reference in it resolves in the scope of the override's author.
    for (FieldValue& value : FieldValue::Members(*o.values, o.where, {})) {
      auto same = std::find_if(target->values.begin(), target->values.end(),
                               [&](const FieldValue& v) { return v.key == value.key; });
      if (same != target->values.end()) {
        *same = std::move(value);
      } else {
        // A key the template left out is added, so an override can also supply a required field.
        target->values.push_back(std::move(value));
      }
    }
  }
}

}  // namespace engine
