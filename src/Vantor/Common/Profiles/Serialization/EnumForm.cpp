/*
 * Converts between a 32-bit enumeration number and the structure that stands for it in an object
 * graph. Write builds that structure in the caller's graph; Read checks an incoming value step by
 * step (object, class name, number) and reports the member path on a mismatch. Read relies on
 * ClassView::Fail not returning, since it goes on to use what it has just checked.
 */
#include "Vantor/Common/Profiles/Serialization/EnumForm.h"

#include "Vantor/Common/Profiles/Serialization/ClassBuilder.h"
#include "Vantor/Common/Profiles/Serialization/ClassView.h"
#include "Vantor/Common/Profiles/Serialization/TypeNames.h"

#include <climits>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <variant>

namespace Vantor::Common::Profiles::Serialization {

Object* EnumForm::Write(ObjectGraph& graph, std::string_view fullClassName, std::string_view library,
                        std::int32_t value) {
  ClassBuilder boxed(graph, std::string(fullClassName), std::string(library), true);
  boxed.Int32("value__", value);
  return boxed.Result();
}

std::int32_t EnumForm::Read(const Value& value, std::string_view fullClassName, const std::string& path) {
  const Object* const* held = std::get_if<Object*>(&value);
  if (held == nullptr || (*held)->kind != ObjectKind::Class) {
    ClassView::Fail(path, "expected a value of the enumeration " + std::string(fullClassName));
  }
  // Only the last name segment is compared, so "A.Color, Lib" is accepted where "B.Color" is
  // expected.
  if (!TypeNames::SameEnumeration((*held)->className, fullClassName)) {
    ClassView::Fail(path, "expected the enumeration " + std::string(fullClassName) + ", found " + (*held)->className);
  }
  const ClassView view(**held, path);
  // Whatever integer type the writer's enumeration had underneath, its value must fit ours.
  return std::visit(
      [&](const auto& number) -> std::int32_t {
        using T = std::decay_t<decltype(number)>;
        // bool counts as integral in C++, so it is excluded by hand and ends in the failure below.
        if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
          // These comparisons go by numeric value across signedness: an unsigned 4294967295 is
          // refused here instead of turning into -1 in the cast.
          if (std::cmp_less(number, INT32_MIN) || std::cmp_greater(number, INT32_MAX)) {
            ClassView::Fail(view.PathOf("value__"), "the value " + std::to_string(number) + " is out of range");
          }
          return static_cast<std::int32_t>(number);
        } else {
          ClassView::Fail(view.PathOf("value__"), "expected a whole number");
        }
      },
      view.Get("value__"));
}

}  // namespace Vantor::Common::Profiles::Serialization
