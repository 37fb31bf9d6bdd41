#pragma once

#include <exception>
#include <functional>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/content/FieldValue.h"
#include "engine/content/ValueCodec.h"

namespace engine {

// One documented field: its key, the kind of value and whether it must be given.
struct FieldDoc {
  std::string key;
  std::string kind;
  bool required = false;
};

// The authored fields of a type, described once by the type itself:
//
//   static void Describe(engine::TypeDescription<BoxCollider2D>& d) {
//     d.Base<Collider2D>();
//     d.Optional("size", &BoxCollider2D::_size);
//   }
//
// Keys are the field names without the leading underscore. `Field` is required (missing is an
// error); `Optional` keeps the C++ default when the key is absent. The same description reads a
// value from content, copies it from an original to a copy and documents it. Fields that are not
// described are run-time state: never read, never copied.
//
// `Check` adds a test of the whole value that plain field reading cannot make (a name that must be
// one of the object's own, a reference that must not be empty). Checks run once the value and
// everything it can refer to are filled: records right after their fields, components when the
// whole scene or copy is filled, assets when every record of the content folder is.
template <class T>
class TypeDescription {
 public:
  struct Entry {
    std::string key;
    bool required = false;
    std::function<std::string()> kind;
    std::function<void(const nlohmann::json&, T&, const ReadContext&)> read;
    std::function<void(const T&, T&, const CopyContext&)> copy;
  };
  using CheckFunction = std::function<void(const T&, const ReadContext&)>;

  // Takes in the fields of a base class (described by its own Describe, when it has one).
  template <class B>
  TypeDescription& Base() {
    static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "Base<B>() names a base class");
    if constexpr (content_detail::Describable<B>) {
      TypeDescription<B> base;
      B::Describe(base);
      for (auto& entry : base._entries) {
        Add({entry.key, entry.required, entry.kind,
             [read = entry.read](const nlohmann::json& json, T& object, const ReadContext& where) {
               read(json, static_cast<B&>(object), where);
             },
             [copy = entry.copy](const T& from, T& to, const CopyContext& copies) {
               copy(static_cast<const B&>(from), static_cast<B&>(to), copies);
             }});
      }
      _problems.insert(_problems.end(), base._problems.begin(), base._problems.end());
      for (auto& check : base._checks) {
        _checks.push_back([check](const T& object, const ReadContext& where) {
          check(static_cast<const B&>(object), where);
        });
      }
    }
    return *this;
  }
  // A test of the filled value; it reports through where.Error (where is the value's own place).
  TypeDescription& Check(CheckFunction check) {
    _checks.push_back(std::move(check));
    return *this;
  }
  bool HasChecks() const { return !_checks.empty(); }
  void RunChecks(const T& object, const ReadContext& where) const {
    for (const auto& check : _checks) {
      try {
        check(object, where);
      } catch (const std::exception& error) {
        where.Error(error.what());
      }
    }
  }

  // A required field.
  template <class V, class C>
  TypeDescription& Field(std::string key, V C::*member) {
    return Member(std::move(key), member, true);
  }
  // An optional field: the C++ default stays when the key is absent.
  template <class V, class C>
  TypeDescription& Optional(std::string key, V C::*member) {
    return Member(std::move(key), member, false);
  }
  // A field reached through a getter and a setter (optional unless `required`).
  template <class C, class G, class S>
  TypeDescription& Property(std::string key, G (C::*get)() const, void (C::*set)(S), bool required = false) {
    static_assert(std::is_base_of_v<C, T>);
    using V = std::remove_cvref_t<G>;
    Add({std::move(key), required, [] { return ValueCodec<V>::Kind(); },
         [set](const nlohmann::json& json, T& object, const ReadContext& where) {
           V value{};
           const size_t errorsBefore = where.ErrorCount();
           ValueCodec<V>::Read(json, value, where);
           if (where.ErrorCount() == errorsBefore) (static_cast<C&>(object).*set)(std::move(value));
         },
         [get, set](const T& from, T& to, const CopyContext& copies) {
           V value{};
           ValueCodec<V>::Copy((static_cast<const C&>(from).*get)(), value, copies);
           (static_cast<C&>(to).*set)(std::move(value));
         }});
    return *this;
  }

  const std::vector<Entry>& Entries() const { return _entries; }
  std::vector<FieldDoc> Docs() const {
    std::vector<FieldDoc> docs;
    for (const Entry& entry : _entries) docs.push_back({entry.key, entry.kind(), entry.required});
    return docs;
  }
  // Mistakes in the description itself (a key given twice).
  const std::vector<std::string>& Problems() const { return _problems; }

  // Reads every authored value into `object`. Unknown keys and missing required fields are errors
  // (reported at the value, and at `where` for a missing one); every value is tried, so all errors
  // are reported together.
  void Read(T& object, const std::vector<FieldValue>& values, const ReadContext& where) const {
    std::vector<bool> seen(_entries.size(), false);
    for (const FieldValue& value : values) {
      const int index = IndexOf(value.key);
      if (index < 0) {
        value.where.Error("unknown field \"" + value.key + "\"");
        continue;
      }
      seen[static_cast<size_t>(index)] = true;
      try {
        _entries[static_cast<size_t>(index)].read(*value.value, object, value.where);
      } catch (const std::exception& error) {
        value.where.Error(error.what());
      }
    }
    for (size_t i = 0; i < _entries.size(); ++i) {
      if (_entries[i].required && !seen[i]) where.Error("missing field \"" + _entries[i].key + "\"");
    }
  }
  // The same, from the members of a JSON object; `skip` lists keys that belong to the container
  // ("type", "id", "name").
  void Read(T& object, const nlohmann::json& fields, const ReadContext& where,
            std::initializer_list<std::string_view> skip) const {
    Read(object, FieldValue::Members(fields, where, skip), where);
  }

  void Copy(const T& from, T& to, const CopyContext& copies) const {
    for (const Entry& entry : _entries) entry.copy(from, to, copies);
  }

 private:
  template <class U>
  friend class TypeDescription;

  template <class V, class C>
  TypeDescription& Member(std::string key, V C::*member, bool required) {
    static_assert(std::is_base_of_v<C, T>, "the field belongs to another class");
    Add({std::move(key), required, [] { return ValueCodec<V>::Kind(); },
         [member](const nlohmann::json& json, T& object, const ReadContext& where) {
           ValueCodec<V>::Read(json, static_cast<C&>(object).*member, where);
         },
         [member](const T& from, T& to, const CopyContext& copies) {
           ValueCodec<V>::Copy(static_cast<const C&>(from).*member, static_cast<C&>(to).*member, copies);
         }});
    return *this;
  }

  void Add(Entry entry) {
    if (IndexOf(entry.key) >= 0) {
      _problems.push_back("the field \"" + entry.key + "\" is described twice");
      return;
    }
    _entries.push_back(std::move(entry));
  }

  int IndexOf(std::string_view key) const {
    for (size_t i = 0; i < _entries.size(); ++i) {
      if (_entries[i].key == key) return static_cast<int>(i);
    }
    return -1;
  }

  std::vector<Entry> _entries;
  std::vector<CheckFunction> _checks;
  std::vector<std::string> _problems;
};

}  // namespace engine
