#pragma once

#include <cstdint>

namespace engine {
template <class T>
class TypeDescription;
}

namespace Vantor::Utils {

// A numeric test set in the authoring tool: "more than 100", "at most 5", ...
class ValueComparer {
 public:
  // There is no value 0.
  enum class ComparsionType : std::int32_t {
    Equal = 1,
    More = 2,
    MoreOrEqual = 3,
    Less = 4,
    LessOrEqual = 5,
    NotEqual = 6,
  };

  ValueComparer() = default;
  ValueComparer(ComparsionType comparsionType, float value) : _comparsionType(comparsionType), _value(value) {}

  // Authored fields: comparsionType, value.
  static void Describe(engine::TypeDescription<ValueComparer>& d);

  ComparsionType GetComparsionType() const { return _comparsionType; }
  float Value() const { return _value; }

  // Equality is tested against the smallest positive float, which in effect is exact equality.
  bool IsValidValue(float otherValue) const;
  bool IsValidValue(int otherValue) const { return IsValidValue(static_cast<float>(otherValue)); }

 private:
  ComparsionType _comparsionType = ComparsionType::Equal;
  float _value = 0.0f;
};

}  // namespace Vantor::Utils
