/*
 * Keeps the one process-wide table of content types and enumerations and answers lookups by
 * content name or by C++ type. Registration ends in Add or AddEnum, which refuse duplicates and
 * note them in _problems instead of throwing, so a mistake surfaces when Problems() is read.
 * _types owns the descriptions while the name and type maps hold plain pointers to them; nothing
 * here removes an entry, so returned pointers last as long as the registry.
 */
#include "engine/content/TypeRegistry.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/TypeName.h"

namespace engine {
namespace {
const char* KindWord(TypeInfo::Kind kind) {
  switch (kind) {
    case TypeInfo::Kind::Component:
      return "component";
    case TypeInfo::Kind::Asset:
      return "asset";
    case TypeInfo::Kind::Record:
      return "record";
  }
  return "type";
}
}  // namespace

// The local static is built on the first call, so a registration that runs during static
// initialization of another .cpp finds a constructed registry whatever the order.
TypeRegistry& TypeRegistry::Instance() {
  static TypeRegistry registry;
  return registry;
}

bool TypeRegistry::Add(std::unique_ptr<TypeInfo> type) {
  const std::string what = std::string(KindWord(type->GetKind())) + " \"" + type->Name() + "\"";
  // _byType spans all three kinds, so one class cannot be both an asset and a record, while a name
  // only has to be unique within its kind.
  if (_byType.count(type->Type())) {
    _problems.push_back(what + ": the same class is registered already as \"" + _byType.at(type->Type())->Name() +
                        "\"");
    return false;
  }
  auto& names = type->GetKind() == TypeInfo::Kind::Component ? _components
                : type->GetKind() == TypeInfo::Kind::Asset   ? _assets
                                                               : _records;
  if (names.count(type->Name())) {
    _problems.push_back(what + " is registered twice");
    return false;
  }
  // Mistakes inside the description are noted but do not stop the type from being registered.
  for (const auto& problem : type->Problems()) _problems.push_back(what + ": " + problem);
  // The raw pointers are taken before the move below, which leaves `type` null. Growth of _types
  // moves only the unique_ptrs, so the objects stay where the maps point.
  names.emplace(type->Name(), type.get());
  _byType.emplace(type->Type(), type.get());
  _types.push_back(std::move(type));
  return true;
}

bool TypeRegistry::AddEnum(std::type_index type, EnumTable table) {
  if (_enums.count(type)) {
    _problems.push_back("enumeration \"" + table.Name() + "\" is registered twice");
    return false;
  }
  _enums.emplace(type, std::move(table));
  return true;
}

const TypeInfo* TypeRegistry::FindComponent(std::string_view name) const {
  auto it = _components.find(name);
  return it == _components.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::FindAsset(std::string_view name) const {
  auto it = _assets.find(name);
  return it == _assets.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
  auto it = _byType.find(type);
  return it == _byType.end() ? nullptr : it->second;
}

const EnumTable* TypeRegistry::FindEnum(std::type_index type) const {
  auto it = _enums.find(type);
  return it == _enums.end() ? nullptr : &it->second;
}

std::vector<const TypeInfo*> TypeRegistry::Types() const {
  std::vector<const TypeInfo*> types;
  for (const auto* names : {&_components, &_assets, &_records}) {
    for (const auto& entry : *names) types.push_back(entry.second);
  }
  return types;
}

std::vector<const EnumTable*> TypeRegistry::Enums() const {
  std::vector<const EnumTable*> enums;
  for (const auto& entry : _enums) enums.push_back(&entry.second);
  // _enums is ordered by type_index, which depends on the implementation; sorting by name gives a
  // predictable list.
  std::sort(enums.begin(), enums.end(), [](const EnumTable* a, const EnumTable* b) { return a->Name() < b->Name(); });
  return enums;
}

std::string TypeRegistry::Documentation() const {
  std::string text;
  for (const TypeInfo* type : Types()) {
    text += std::string(KindWord(type->GetKind())) + " " + type->Name();
    // Records are read by value inside fields, so they go without this note whatever Creatable
    // returns.
    if (!type->Creatable() && type->GetKind() != TypeInfo::Kind::Record) text += " (not authored directly)";
    text += "\n";
    for (const FieldDoc& field : type->Fields()) {
      text += "  " + field.key + ": " + field.kind + (field.required ? "" : " (optional)") + "\n";
    }
  }
  for (const EnumTable* table : Enums()) {
    text += "enum " + table->Name() + ":";
    for (const auto& [name, value] : table->Values()) text += " " + name + "=" + std::to_string(value);
    text += "\n";
  }
  return text;
}

const EnumTable* FindEnumTable(std::type_index type) { return TypeRegistry::Instance().FindEnum(type); }

// Registered names win; SceneObject has a fixed fallback, so a Ref<SceneObject> field is
// documented as "ref SceneObject".
std::string RegisteredTypeName(const std::type_info& type) {
  const TypeRegistry& registry = TypeRegistry::Instance();
  if (const TypeInfo* info = registry.Find(type)) return info->Name();
  if (const EnumTable* table = registry.FindEnum(type)) return table->Name();
  if (type == typeid(SceneObject)) return "SceneObject";
  return DemangledTypeName(type);
}

}  // namespace engine
