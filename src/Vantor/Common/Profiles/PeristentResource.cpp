/*
 * Converts lists of named counters to and from the object graph of a profile file. Writing turns
 * each counter into a class record with a name and a count, then wraps the records in one list
 * object. Reading unwraps the list and rebuilds the counters, repairing counts that are not
 * finite.
 */
#include "Vantor/Common/Profiles/PeristentResource.h"

#include <cmath>
#include <limits>

#include "Vantor/Common/Profiles/Serialization/ClassBuilder.h"
#include "Vantor/Common/Profiles/Serialization/ClassView.h"
#include "Vantor/Common/Profiles/Serialization/ListForm.h"
#include "Vantor/Common/Profiles/Serialization/TypeNames.h"

namespace Vantor::Common::Profiles {

using namespace Serialization;

MemberType PeristentResource::ListType() { return ListForm::TypeOf(TypeNames::Qualified(ClassName, FrameworkLibrary)); }

Object* PeristentResource::WriteList(ObjectGraph& graph, const std::vector<PeristentResource>& list) {
  std::vector<Object*> items;
  items.reserve(list.size());
  for (const PeristentResource& resource : list) {
    ClassBuilder item(graph, std::string(ClassName), std::string(FrameworkLibrary));
    item.String("_name", resource._name).Single("_count", resource._count);
    items.push_back(item.Result());
  }
  return ListForm::WriteObjects(graph, ClassName, FrameworkLibrary, items);
}

std::vector<PeristentResource> PeristentResource::ReadList(const Value& list, const std::string& path) {
  std::vector<PeristentResource> result;
  const std::vector<Value> items = ListForm::Read(list, ClassName, path);
  result.reserve(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    // The index still counts skipped entries, so ItemPath gives the position in the stored list:
    // in A, null, B the last is read as item 2 but becomes result 1.
    if (std::holds_alternative<std::monostate>(items[i])) continue;
    const ClassView item = ClassView::Of(items[i], ClassName, ListForm::ItemPath(path, i));
    float count = item.Single("_count");
    if (std::isnan(count)) {
      count = 0.0f;
    } else if (std::isinf(count)) {
      // Infinity compares normally, so its sign picks the limit; NaN had to be handled before
      // this.
      count = count > 0 ? std::numeric_limits<float>::max() : std::numeric_limits<float>::lowest();
    }
    result.emplace_back(item.String("_name"), count);
  }
  return result;
}

}  // namespace Vantor::Common::Profiles
