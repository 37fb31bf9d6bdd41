#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/content/FieldValue.h"
#include "engine/content/TypeDescription.h"

namespace engine {

class Asset;
class Component;
class CopyContext;

// A registered type: its content name, its kind and its described fields, with the operations the
// loader needs without knowing the C++ type. Made by TypeRegistry from ComponentType, AssetType and
// RecordType.
class TypeInfo {
 public:
  enum class Kind { Component, Asset, Record };

  virtual ~TypeInfo() = default;
  TypeInfo(const TypeInfo&) = delete;
  TypeInfo& operator=(const TypeInfo&) = delete;

  const std::string& Name() const { return _name; }
  Kind GetKind() const { return _kind; }
  std::type_index Type() const { return _type; }
  // Whether content may create one: not abstract and, for assets, authored as a record.
  bool Creatable() const { return _creatable; }
  virtual std::vector<FieldDoc> Fields() const = 0;
  virtual std::vector<std::string> Problems() const = 0;

  // Components.
  virtual std::unique_ptr<Component> CreateComponent() const { return nullptr; }
  virtual bool IsComponent(const Component&) const { return false; }
  virtual void ReadComponent(Component&, const std::vector<FieldValue>&, const ReadContext&) const {}
  virtual void CopyComponent(const Component&, Component&, const CopyContext&) const {}
  // The type's checks of a filled component (see TypeDescription::Check).
  virtual void CheckComponent(const Component&, const ReadContext&) const {}

  // Assets.
  virtual std::unique_ptr<Asset> CreateAsset() const { return nullptr; }
  virtual void ReadAsset(Asset&, const std::vector<FieldValue>&, const ReadContext&) const {}
  // The type's checks of a filled asset, run once every record is filled.
  virtual void CheckAsset(const Asset&, const ReadContext&) const {}

 protected:
  TypeInfo(std::string name, Kind kind, std::type_index type, bool creatable)
      : _name(std::move(name)), _kind(kind), _type(type), _creatable(creatable) {}

 private:
  std::string _name;
  Kind _kind;
  std::type_index _type;
  bool _creatable;
};

}  // namespace engine
