#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Main {

// What the new-player screen accepts as a name: what the profile store can keep as a player's file
// name, not blank, and not the name of an existing player in any letter case. Letter case is
// compared without regard to the user's locale (the store's own folding), so every machine refuses
// the same names.
class PlayerNameRules {
 public:
  enum class Verdict { Valid, Blank, Unusable, Taken };

  // The characters a name may hold (counted as typed, each at most four bytes of UTF-8, so the name
  // stays within the store's byte limit).
  static constexpr int MaxCharacters = 24;

  static Verdict Check(std::string_view name, const std::vector<std::string>& existingNames);
  static bool IsAcceptable(std::string_view name, const std::vector<std::string>& existingNames) {
    return Check(name, existingNames) == Verdict::Valid;
  }
  // Whether `character` may be typed after `textSoFar`: a character the store accepts anywhere in a
  // name, and no space or dot at the start (the store refuses names that begin so).
  static bool Admits(std::string_view textSoFar, std::string_view character);
};

}  // namespace Main
