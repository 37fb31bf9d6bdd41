/*
 * Lets code that knows only TypeInfo create, fill, check and copy components of a concrete class
 * T. The constructor gathers T's fields into one TypeDescription, and the methods that read, check
 * and copy cast the Component to T and hand it to that description.
 */
#pragma once

#include <memory>
#include <type_traits>

#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/content/TypeInfo.h"

namespace engine {

// The registered form of a component class T. Every behaviour has the optional field "enabled"
// before the fields T describes.
template <class T>
class ComponentType final : public TypeInfo {
  static_assert(std::is_base_of_v<Component, T>, "a component type derives from engine::Component");

 public:
  explicit ComponentType(std::string name)
      : TypeInfo(std::move(name), Kind::Component, typeid(T),
                 !std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
    if constexpr (std::is_base_of_v<Behaviour, T>) {
      _description.Property("enabled", &Behaviour::Enabled, &Behaviour::SetEnabled);
    }
    if constexpr (content_detail::Describable<T>) T::Describe(_description);
  }

  std::vector<FieldDoc> Fields() const override { return _description.Docs(); }
  std::vector<std::string> Problems() const override { return _description.Problems(); }

  std::unique_ptr<Component> CreateComponent() const override {
    // The branch has to be decided at compile time: make_unique<T> does not compile for an
    // abstract T or one without a default constructor.
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
      return std::make_unique<T>();
    } else {
      return nullptr;
    }
  }
  // True for classes derived from T as well, not just T itself.
  bool IsComponent(const Component& component) const override {
    return dynamic_cast<const T*>(&component) != nullptr;
  }
  // The cast is unchecked here, as in CheckComponent and CopyComponent, so the caller must pass a
  // component that is a T.
  void ReadComponent(Component& component, const std::vector<FieldValue>& values,
                     const ReadContext& where) const override {
    _description.Read(static_cast<T&>(component), values, where);
  }
  void CheckComponent(const Component& component, const ReadContext& where) const override {
    _description.RunChecks(static_cast<const T&>(component), where);
  }
  void CopyComponent(const Component& from, Component& to, const CopyContext& copies) const override {
    _description.Copy(static_cast<const T&>(from), static_cast<T&>(to), copies);
  }

 private:
  TypeDescription<T> _description;
};

}  // namespace engine
