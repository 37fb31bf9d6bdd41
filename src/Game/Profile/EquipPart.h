#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Profile {

// The body parts an equipment item is worn on.
enum class EquipPart : std::int32_t {
  Helmet = 0,
  RightHand = 1,
  LeftHand = 2,
  Body = 3,
  Legs = 4,
};

// The part's name; nothing for a value outside the enumeration.
std::optional<std::string_view> EquipPartName(EquipPart part);

}  // namespace Profile
