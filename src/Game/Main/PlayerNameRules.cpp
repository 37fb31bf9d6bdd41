/*
 * Judges a whole name with Check and a single typed character with Admits, both resting on
 * ProfileFileName so that typing and confirming follow the store's rules.
 */
#include "Game/Main/PlayerNameRules.h"

#include <algorithm>

#include "Vantor/Common/Profiles/ProfileFileName.h"

namespace Main {

using Vantor::Common::Profiles::ProfileFileName;

namespace {
// True for an empty name too, since all_of holds for an empty range, so Check reports Blank before
// it asks the store.
bool IsBlank(std::string_view name) {
  return std::all_of(name.begin(), name.end(), [](char c) { return c == ' ' || c == '\t'; });
}
}  // namespace

PlayerNameRules::Verdict PlayerNameRules::Check(std::string_view name, const std::vector<std::string>& existingNames) {
  if (IsBlank(name)) return Verdict::Blank;
  if (!ProfileFileName::IsValid(name)) return Verdict::Unusable;
  const std::string key = ProfileFileName::FoldedKey(name);
  for (const std::string& existing : existingNames) {
    // Both sides are folded, so "ANN" is taken when "Ann" exists.
    if (ProfileFileName::FoldedKey(existing) == key) return Verdict::Taken;
  }
  return Verdict::Valid;
}

bool PlayerNameRules::Admits(std::string_view textSoFar, std::string_view character) {
  if (character.empty()) return false;
  if (textSoFar.empty() && (character == " " || character == ".")) return false;
  // Counts bytes, not characters: a two-byte letter uses up two.
  if (textSoFar.size() + character.size() > ProfileFileName::MaxBytes) return false;
  // Framed by letters, the character alone decides: encoding, control characters, separators and
  // the characters file systems reserve.
  std::string framed = "a";
  // A space gives "a a" and is judged as an inner character, not as a leading or trailing one.
  framed += character;
  framed += "a";
  return ProfileFileName::IsValid(framed);
}

}  // namespace Main
