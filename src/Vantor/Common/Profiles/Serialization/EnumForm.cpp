/*
 * Stores an enumeration value as a one-member class object and reads it back through ClassView,
 * which gets the expected class name and the path.
 */
#include "Vantor/Common/Profiles/Serialization/EnumForm.h"

#include "Vantor/Common/Profiles/Serialization/ClassBuilder.h"
#include "Vantor/Common/Profiles/Serialization/ClassView.h"

namespace Vantor::Common::Profiles::Serialization {

Object* EnumForm::Write(ObjectGraph& graph, std::string_view fullClassName, std::string_view library,
                        std::int32_t value) {
  ClassBuilder boxed(graph, std::string(fullClassName), std::string(library), true);
  boxed.Int32("value__", value);
  return boxed.Result();
}

// The library is not passed here; only Write is given one.
std::int32_t EnumForm::Read(const Value& value, std::string_view fullClassName, const std::string& path) {
  return ClassView::Of(value, fullClassName, path).Int32("value__");
}

}  // namespace Vantor::Common::Profiles::Serialization
