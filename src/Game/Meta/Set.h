#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Meta {

// The equipment sets; Empty is the plain default look, belonging to no set.
enum class Set : std::int32_t {
  Speed = 0,
  Work = 1,
  Toy = 2,
  Lucky = 3,
  Magic = 4,
  Empty = 5,
};

// The sets an item can count towards, in order (every value but Empty).
inline constexpr std::array<Set, 5> WearableSets = {Set::Speed, Set::Work, Set::Toy, Set::Lucky, Set::Magic};

// The set's name: the profile counter of its worn items and the start of its localization key.
std::string_view SetName(Set set);

}  // namespace Meta
