/*
 * Decides which player names can serve as file names, builds the profile path for a valid one, and
 * gives names a folded form for finding two that would share a file. Problem runs its checks in
 * order and reports the first that fails; FileFor relies on it before it builds a path.
 */
#include "Vantor/Common/Profiles/ProfileFileName.h"

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "Vantor/Common/Profiles/Serialization/Utf8.h"

namespace Vantor::Common::Profiles {

namespace {

// Device names that desktop systems reserve whatever extension follows them.
bool IsReservedDevice(std::string_view name) {
  // Cut at the first dot, then stripped of trailing spaces: "con .tar.gz" gives "con " and then
  // "con", which is reserved once in capitals.
  std::string stem(name.substr(0, name.find('.')));
  while (!stem.empty() && stem.back() == ' ') stem.pop_back();
  std::transform(stem.begin(), stem.end(), stem.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  static constexpr std::array<std::string_view, 6> kFixed = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
  if (std::find(kFixed.begin(), kFixed.end(), stem) != kFixed.end()) return true;
  if (stem.size() >= 4 && (stem.starts_with("COM") || stem.starts_with("LPT"))) {
    const std::string_view digit = std::string_view(stem).substr(3);
    // Exactly one digit counts, so "COM1" is refused and "COM10" passes.
    if (digit.size() == 1 && digit[0] >= '0' && digit[0] <= '9') return true;
    // Superscript one, two and three count as digits there too.
    if (digit == "\xC2\xB9" || digit == "\xC2\xB2" || digit == "\xC2\xB3") return true;
  }
  return false;
}

}  // namespace

std::string ProfileFileName::Problem(std::string_view name) {
  // The empty name is valid, and returning here also keeps front() and back() below off an empty
  // string.
  if (name.empty()) return {};
  // The limit counts bytes, not letters: 50 two-byte letters fit, 51 do not.
  if (name.size() > MaxBytes) return "is longer than " + std::to_string(MaxBytes) + " bytes";
  std::vector<char32_t> codes;
  if (!Serialization::Utf8::Decode(name, codes)) return "is not valid UTF-8";
  for (char32_t code : codes) {
    if (code < 0x20 || (code >= 0x7F && code <= 0x9F)) return "contains a control character";
    if (code == '/' || code == '\\') return "contains a path separator";
    if (code == '<' || code == '>' || code == ':' || code == '"' || code == '|' || code == '?' || code == '*') {
      return "contains one of the characters <>:\"|?*";
    }
  }
  if (name == "." || name == "..") return "is a folder name";
  if (name.front() == ' ' || name.front() == '.') return "starts with a space or a dot";
  if (name.back() == ' ' || name.back() == '.') return "ends with a space or a dot";
  if (IsReservedDevice(name)) return "is a reserved device name";
  return {};
}

std::filesystem::path ProfileFileName::FileFor(const std::filesystem::path& directory, std::string_view name) {
  if (!IsValid(name)) return {};
  // The directory must come without a trailing separator. For "saves/" the parent path is "saves",
  // which compares as different, and the result is empty.
  const std::filesystem::path file = directory / std::filesystem::path(std::string(name) + std::string(Extension));
  // Belt and braces: the file must be a direct child of the directory under its own name.
  if (file.parent_path() != directory || file.filename().string() != std::string(name) + std::string(Extension)) return {};
  return file;
}

std::string ProfileFileName::FoldedKey(std::string_view name) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* fold = icu::Normalizer2::getNFKCCasefoldInstance(status);
  const icu::UnicodeString source = icu::UnicodeString::fromUTF8(icu::StringPiece(name.data(), static_cast<int32_t>(name.size())));
  // Without the ICU normalizer, names are only lowered byte by byte.
  if (U_FAILURE(status) || fold == nullptr) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
  }
  // Case folding goes further than lowering: "Straße" and "STRASSE" both become "strasse".
  icu::UnicodeString folded = fold->normalize(source, status);
  std::string key;
  if (U_FAILURE(status)) return std::string(name);
  folded.toUTF8String(key);
  return key;
}

}  // namespace Vantor::Common::Profiles
