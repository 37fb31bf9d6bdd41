#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "engine/content/Asset.h"
#include "engine/content/CopyContext.h"
#include "engine/content/EnumTable.h"
#include "engine/content/ReadContext.h"

namespace engine {

template <class T>
class TypeDescription;

// The name a type was registered under ("BoxCollider2D"), or its C++ name when it was not.
std::string RegisteredTypeName(const std::type_info& type);

namespace content_detail {
template <class V>
struct IsVector : std::false_type {};
template <class X, class A>
struct IsVector<std::vector<X, A>> : std::true_type {};
template <class V>
struct IsAssetPointer : std::false_type {};
template <class X>
struct IsAssetPointer<X*> : std::is_base_of<Asset, std::remove_const_t<X>> {};
template <class V>
concept Describable = requires(TypeDescription<V>& d) { V::Describe(d); };
}  // namespace content_detail

// How one kind of field value is read from JSON, copied from an original to a copy, and named in
// the documentation. Supported: bool, int, float, double, std::string, registered enumerations,
// Vector2, Vector3, Color, std::vector of any of these, records (plain structs that describe
// themselves) by value, Ref<SceneObject>, Ref<SomeComponent>, and pointers to assets (`const T*` or
// `T*`, T derived from Asset, Template included).
template <class V>
struct ValueCodec {
  static void Read(const nlohmann::json& json, V& out, const ReadContext& where) {
    if constexpr (std::is_enum_v<V>) {
      long long value = 0;
      if (ReadEnum(json, typeid(V), value, where)) out = static_cast<V>(value);
    } else if constexpr (content_detail::IsAssetPointer<V>::value) {
      using Target = std::remove_pointer_t<V>;
      Asset* found = where.FindAsset(json);
      if (!found) {
        out = nullptr;
        return;
      }
      auto* typed = dynamic_cast<Target*>(found);
      if (!typed) {
        where.Error("asset \"" + found->Id() + "\" is a " + RegisteredTypeName(typeid(*found)) + ", not a " +
                    RegisteredTypeName(typeid(std::remove_const_t<Target>)));
      }
      out = typed;
    } else if constexpr (content_detail::Describable<V>) {
      if (!json.is_object()) {
        where.WrongType("an object (" + Kind() + ")", json);
        return;
      }
      const size_t errorsBefore = where.ErrorCount();
      Description().Read(out, json, where, {});
      // A record's checks look at its own fields only; a value that failed to read is not checked.
      if (where.ErrorCount() == errorsBefore) Description().RunChecks(out, where);
    } else {
      static_assert(sizeof(V) == 0, "this field type cannot be read from content");
    }
  }

  static void Copy(const V& from, V& to, const CopyContext& copies) {
    if constexpr (content_detail::Describable<V>) {
      Description().Copy(from, to, copies);
    } else {
      to = from;
    }
  }

  static std::string Kind() {
    if constexpr (content_detail::IsAssetPointer<V>::value) {
      return "asset " + RegisteredTypeName(typeid(std::remove_const_t<std::remove_pointer_t<V>>));
    } else {
      return RegisteredTypeName(typeid(V));
    }
  }

 private:
  static const auto& Description() {
    static const TypeDescription<V> description = [] {
      TypeDescription<V> d;
      V::Describe(d);
      return d;
    }();
    return description;
  }
  static bool ReadEnum(const nlohmann::json& json, const std::type_info& type, long long& value,
                       const ReadContext& where);
};

template <class V>
bool ValueCodec<V>::ReadEnum(const nlohmann::json& json, const std::type_info& type, long long& value,
                             const ReadContext& where) {
  const EnumTable* table = FindEnumTable(type);
  if (!table) {
    where.Error("the enumeration " + RegisteredTypeName(type) + " is not registered");
    return false;
  }
  if (json.is_string()) {
    auto found = table->ValueOf(json.get<std::string>());
    if (!found) {
      where.Error("unknown " + table->Name() + " \"" + json.get<std::string>() + "\" (one of " + table->NameList() +
                  ")");
      return false;
    }
    value = *found;
    return true;
  }
  if (json.is_number_integer() && table->HasValue(json.get<long long>())) {
    value = json.get<long long>();
    return true;
  }
  if (json.is_number_integer()) {
    where.Error("no " + table->Name() + " has the value " + json.dump());
    return false;
  }
  where.WrongType("a " + table->Name() + " name", json);
  return false;
}

#define ENGINE_BASIC_VALUE_CODEC(Type)                                                     \
  template <>                                                                              \
  struct ValueCodec<Type> {                                                                \
    static void Read(const nlohmann::json& json, Type& out, const ReadContext& where);     \
    static void Copy(const Type& from, Type& to, const CopyContext&) { to = from; }        \
    static std::string Kind();                                                             \
  };
ENGINE_BASIC_VALUE_CODEC(bool)
ENGINE_BASIC_VALUE_CODEC(int)
ENGINE_BASIC_VALUE_CODEC(float)
ENGINE_BASIC_VALUE_CODEC(double)
ENGINE_BASIC_VALUE_CODEC(std::string)
ENGINE_BASIC_VALUE_CODEC(Vector2)
ENGINE_BASIC_VALUE_CODEC(Vector3)
ENGINE_BASIC_VALUE_CODEC(Color)
#undef ENGINE_BASIC_VALUE_CODEC

// A list: a JSON array of values of the element kind.
template <class X, class A>
struct ValueCodec<std::vector<X, A>> {
  static void Read(const nlohmann::json& json, std::vector<X, A>& out, const ReadContext& where) {
    if (!json.is_array()) {
      where.WrongType("an array", json);
      return;
    }
    std::vector<X, A> read;
    read.reserve(json.size());
    for (size_t i = 0; i < json.size(); ++i) {
      X element{};
      ValueCodec<X>::Read(json[i], element, where.At(i));
      read.push_back(std::move(element));
    }
    out = std::move(read);
  }
  static void Copy(const std::vector<X, A>& from, std::vector<X, A>& to, const CopyContext& copies) {
    std::vector<X, A> copied;
    copied.reserve(from.size());
    for (const X& element : from) {
      X copy{};
      ValueCodec<X>::Copy(element, copy, copies);
      copied.push_back(std::move(copy));
    }
    to = std::move(copied);
  }
  static std::string Kind() { return "list of " + ValueCodec<X>::Kind(); }
};

// A reference to a scene object ("#id") or to one of its components ("#id" for the first of the
// field's type, "#id/Type" for the first of a registered type). Null is no reference. In a copy,
// a reference into the copied tree points to the copy's counterpart.
template <class X>
struct ValueCodec<Ref<X>> {
  static void Read(const nlohmann::json& json, Ref<X>& out, const ReadContext& where) {
    if constexpr (std::is_same_v<X, SceneObject>) {
      out = where.ResolveObject(json);
    } else {
      static_assert(std::is_base_of_v<Component, X>, "a reference names a scene object or a component");
      Component* found = where.ResolveComponent(
          json, [](const Component& c) { return dynamic_cast<const X*>(&c) != nullptr; },
          RegisteredTypeName(typeid(X)));
      out = found ? dynamic_cast<X*>(found) : nullptr;
    }
  }
  static void Copy(const Ref<X>& from, Ref<X>& to, const CopyContext& copies) { to = copies.Remap(from.Get()); }
  static std::string Kind() { return "ref " + RegisteredTypeName(typeid(X)); }
};

}  // namespace engine
