#pragma once

#include <memory>
#include <type_traits>

#include "engine/content/Asset.h"
#include "engine/content/TypeInfo.h"

namespace engine {

// The registered form of an asset class T. An asset type that is not `authored` (templates) is
// known by name for references but cannot be written in an asset record.
template <class T>
class AssetType final : public TypeInfo {
  static_assert(std::is_base_of_v<Asset, T>, "an asset type derives from engine::Asset");

 public:
  AssetType(std::string name, bool authored)
      : TypeInfo(std::move(name), Kind::Asset, typeid(T),
                 authored && !std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
    if constexpr (content_detail::Describable<T>) T::Describe(_description);
  }

  std::vector<FieldDoc> Fields() const override { return _description.Docs(); }
  std::vector<std::string> Problems() const override { return _description.Problems(); }

  std::unique_ptr<Asset> CreateAsset() const override {
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
      if (Creatable()) return std::make_unique<T>();
    }
    return nullptr;
  }
  void ReadAsset(Asset& asset, const std::vector<FieldValue>& values, const ReadContext& where) const override {
    _description.Read(static_cast<T&>(asset), values, where);
  }
  void CheckAsset(const Asset& asset, const ReadContext& where) const override {
    _description.RunChecks(static_cast<const T&>(asset), where);
  }

 private:
  TypeDescription<T> _description;
};

}  // namespace engine
