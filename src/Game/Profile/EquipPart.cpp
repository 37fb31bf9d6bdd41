/*
 * Turns a body part into its name through a table that must stay in the order of the enum's
 * values.
 */
#include "Game/Profile/EquipPart.h"

#include <array>

namespace Profile {

std::optional<std::string_view> EquipPartName(EquipPart part) {
  static constexpr std::array<std::string_view, 5> kNames = {"Helmet", "RightHand", "LeftHand", "Body", "Legs"};
  const auto index = static_cast<std::int32_t>(part);
  if (index < 0 || index >= static_cast<std::int32_t>(kNames.size())) return std::nullopt;
  return kNames[static_cast<std::size_t>(index)];
}

}  // namespace Profile
