#pragma once

#include <type_traits>

#include "engine/content/TypeInfo.h"

namespace engine {

// The registered form of a record: a plain struct held by value inside other types. It is read
// through its own description wherever it appears; registering it gives it a name for messages and
// the documentation.
template <class T>
class RecordType final : public TypeInfo {
 public:
  explicit RecordType(std::string name) : TypeInfo(std::move(name), Kind::Record, typeid(T), false) {
    static_assert(content_detail::Describable<T>, "a record describes its fields with a static Describe");
    T::Describe(_description);
  }

  std::vector<FieldDoc> Fields() const override { return _description.Docs(); }
  std::vector<std::string> Problems() const override { return _description.Problems(); }

 private:
  TypeDescription<T> _description;
};

}  // namespace engine
