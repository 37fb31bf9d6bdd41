/*
 * Tests a number against an authored value with an authored kind of comparison; both come from
 * content through the fields described here.
 */
#include "Vantor/Utils/ValueComparer.h"

#include <cmath>

#include "engine/content/Registration.h"

namespace Vantor::Utils {
namespace {
// The smallest positive float (a denormal): differences below it are no difference at all.
constexpr float kEpsilon = 1.401298e-45f;
}  // namespace

void ValueComparer::Describe(engine::TypeDescription<ValueComparer>& d) {
  d.Field("comparsionType", &ValueComparer::_comparsionType);
  d.Field("value", &ValueComparer::_value);
}

// The authored value stands on the right: More with 3 accepts 5, since 5 > 3. The int overload
// converts to float first, so 16777217 arrives as 16777216. A NaN on either side fails each
// comparison, NotEqual included.
bool ValueComparer::IsValidValue(float otherValue) const {
  const float difference = std::fabs(otherValue - _value);
  switch (_comparsionType) {
    case ComparsionType::Equal:
      return difference < kEpsilon;
    case ComparsionType::More:
      return otherValue > _value;
    case ComparsionType::MoreOrEqual:
      return otherValue > _value || difference < kEpsilon;
    case ComparsionType::Less:
      return otherValue < _value;
    case ComparsionType::LessOrEqual:
      return otherValue < _value || difference < kEpsilon;
    case ComparsionType::NotEqual:
      return difference > kEpsilon;
  }
  // Reached when the stored type is none of the six enumerators, such as a 0 cast to the enum.
  return false;
}

}  // namespace Vantor::Utils

// A new comparison needs its name in this list as well as a case in IsValidValue.
ENGINE_REGISTER_ENUM(Vantor::Utils::ValueComparer::ComparsionType, "ComparsionType",
                     {{"Equal", Vantor::Utils::ValueComparer::ComparsionType::Equal},
                      {"More", Vantor::Utils::ValueComparer::ComparsionType::More},
                      {"MoreOrEqual", Vantor::Utils::ValueComparer::ComparsionType::MoreOrEqual},
                      {"Less", Vantor::Utils::ValueComparer::ComparsionType::Less},
                      {"LessOrEqual", Vantor::Utils::ValueComparer::ComparsionType::LessOrEqual},
                      {"NotEqual", Vantor::Utils::ValueComparer::ComparsionType::NotEqual}})
ENGINE_REGISTER_RECORD(Vantor::Utils::ValueComparer, "ValueComparer")
