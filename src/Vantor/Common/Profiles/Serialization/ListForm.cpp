/*
 * Converts between plain vectors and the object form of a generic list. The two public writers
 * turn their items into values and pass them to WriteList, which pads the backing array and builds
 * the list object around it. Read goes the other way: it checks the class name, the size and the
 * array before it copies the used items out. TypeOf supplies the class name that WriteList stores,
 * so the declared type of a list member and the object it holds agree.
 */
#include "Vantor/Common/Profiles/Serialization/ListForm.h"

#include <bit>

#include "Vantor/Common/Profiles/Serialization/ClassBuilder.h"
#include "Vantor/Common/Profiles/Serialization/ClassView.h"
#include "Vantor/Common/Profiles/Serialization/TypeNames.h"

namespace Vantor::Common::Profiles::Serialization {

namespace {

Object* WriteList(ObjectGraph& graph, std::string_view elementQualifiedName, MemberType itemsType,
                  MemberType elementType, std::vector<Value> items) {
  // The size has to be taken before the resize, which pads the vector with null values up to the
  // capacity. Seven items give an array of eight elements with _size 7.
  const std::size_t size = items.size();
  items.resize(static_cast<std::size_t>(ListForm::Capacity(size)));
  Object* array = graph.NewArray(std::move(elementType));
  array->elements = std::move(items);
  ClassBuilder list(graph, ListForm::TypeOf(elementQualifiedName).className, "");
  // _version is set to the item count, as if each item had raised it by one.
  list.Member("_items", std::move(itemsType), array)
      .Int32("_size", static_cast<std::int32_t>(size))
      .Int32("_version", static_cast<std::int32_t>(size));
  return list.Result();
}

}  // namespace

MemberType ListForm::TypeOf(std::string_view elementQualifiedName) {
  return MemberType::SystemClass(TypeNames::Generic(TypeNames::ListClass, {std::string(elementQualifiedName)}));
}

std::int32_t ListForm::Capacity(std::size_t count) {
  if (count == 0) return 0;
  // One to four items give 4; above that the count is rounded up to a power of two, so 5 gives 8
  // and 9 gives 16.
  return static_cast<std::int32_t>(std::max<std::size_t>(4, std::bit_ceil(count)));
}

Object* ListForm::WriteStrings(ObjectGraph& graph, const std::vector<std::string>& items) {
  std::vector<Value> values;
  values.reserve(items.size());
  for (const std::string& item : items) values.emplace_back(graph.NewString(item));
  return WriteList(graph, TypeNames::QualifiedString(), MemberType::StringArray(), MemberType::String(),
                   std::move(values));
}

Object* ListForm::WriteObjects(ObjectGraph& graph, std::string_view elementFullName, std::string_view library,
                               const std::vector<Object*>& items) {
  // Each pointer is stored as the Object* alternative, so a null pointer would not become the null
  // value, which is std::monostate.
  std::vector<Value> values(items.begin(), items.end());
  const std::string element(elementFullName);
  return WriteList(graph, TypeNames::Qualified(elementFullName, library),
                   MemberType::Class(element + "[]", std::string(library)),
                   MemberType::Class(element, std::string(library)), std::move(values));
}

std::string ListForm::ItemPath(const std::string& listPath, std::size_t index) {
  return listPath + "._items[" + std::to_string(index) + "]";
}

std::vector<Value> ListForm::Read(const Value& list, std::string_view elementFullName, const std::string& path) {
  if (std::holds_alternative<std::monostate>(list)) return {};
  const Object* const* held = std::get_if<Object*>(&list);
  if (held == nullptr || (*held)->kind != ObjectKind::Class) ClassView::Fail(path, "expected a list");
  const auto generic = TypeNames::ParseGeneric((*held)->className);
  if (!generic || generic->array || generic->definition != TypeNames::ListClass || generic->arguments.size() != 1 ||
      generic->arguments[0] != elementFullName) {
    ClassView::Fail(path, "expected a list of " + std::string(elementFullName) + ", found " + (*held)->className);
  }
  const ClassView view(**held, path);
  const std::int32_t size = view.Int32("_size");
  // The value is read and dropped; it plays no part in the result.
  view.Int32("_version");
  const Value& items = view.Get("_items");
  const Object* const* array = std::get_if<Object*>(&items);
  if (array == nullptr || (*array)->kind != ObjectKind::Array) {
    // A null item array is accepted only for an empty list; with any other size it is an error.
    if (std::holds_alternative<std::monostate>(items) && size == 0) return {};
    ClassView::Fail(view.PathOf("_items"), "expected an array");
  }
  const auto capacity = static_cast<std::int64_t>((*array)->elements.size());
  // This bound keeps the iterator range below inside the array. A _size of 5 over an array of 4
  // elements is reported, while 3 over 4 passes and leaves the last slot out.
  if (size < 0 || size > capacity) {
    ClassView::Fail(view.PathOf("_size"),
                    "size " + std::to_string(size) + " does not fit the item array of " + std::to_string(capacity));
  }
  return {(*array)->elements.begin(), (*array)->elements.begin() + size};
}

}  // namespace Vantor::Common::Profiles::Serialization
