#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/content/AssetType.h"
#include "engine/content/ComponentType.h"
#include "engine/content/EnumTable.h"
#include "engine/content/RecordType.h"

namespace engine {

// Every type content can name: components, assets, records and enumerations, each under its
// content name. Types register once, usually from their own .cpp with the macros of
// Registration.h. Mistakes (a name or a type registered twice, a field described twice) are kept in
// Problems() and reported by content validation.
class TypeRegistry {
 public:
  static TypeRegistry& Instance();

  template <class T>
  bool RegisterComponent(std::string name) {
    return Add(std::make_unique<ComponentType<T>>(std::move(name)));
  }
  template <class T>
  bool RegisterAsset(std::string name, bool authored = true) {
    return Add(std::make_unique<AssetType<T>>(std::move(name), authored));
  }
  template <class T>
  bool RegisterRecord(std::string name) {
    return Add(std::make_unique<RecordType<T>>(std::move(name)));
  }
  template <class E>
  bool RegisterEnum(std::string name, std::initializer_list<std::pair<const char*, E>> values) {
    static_assert(std::is_enum_v<E>);
    std::vector<std::pair<std::string, long long>> table;
    for (const auto& [key, value] : values) table.emplace_back(key, static_cast<long long>(value));
    return AddEnum(typeid(E), EnumTable(std::move(name), std::move(table)));
  }

  const TypeInfo* FindComponent(std::string_view name) const;
  const TypeInfo* FindAsset(std::string_view name) const;
  const TypeInfo* Find(std::type_index type) const;
  const EnumTable* FindEnum(std::type_index type) const;

  // Components, assets and records, each kind sorted by name.
  std::vector<const TypeInfo*> Types() const;
  std::vector<const EnumTable*> Enums() const;
  const std::vector<std::string>& Problems() const { return _problems; }
  // A readable list of every type with its fields and every enumeration with its names.
  std::string Documentation() const;

 private:
  TypeRegistry() = default;
  bool Add(std::unique_ptr<TypeInfo> type);
  bool AddEnum(std::type_index type, EnumTable table);

  std::vector<std::unique_ptr<TypeInfo>> _types;
  std::map<std::type_index, const TypeInfo*> _byType;
  std::map<std::string, const TypeInfo*, std::less<>> _components;
  std::map<std::string, const TypeInfo*, std::less<>> _assets;
  std::map<std::string, const TypeInfo*, std::less<>> _records;
  std::map<std::type_index, EnumTable> _enums;
  std::vector<std::string> _problems;
};

}  // namespace engine
