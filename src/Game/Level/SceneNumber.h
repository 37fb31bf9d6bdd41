#pragma once

#include <string_view>

namespace Level {

// The whole number written by the leading digits of `text` ("12a" gives 12); a number too large
// for an int gives the largest int; no leading digit gives 0.
int ParseLeadingNumber(std::string_view text);

// The level number inside a scene name: the first space-separated part that starts with a digit,
// read by ParseLeadingNumber ("Level 12" gives 12); 0 when no part starts with a digit.
int SceneNumber(std::string_view sceneName);

}  // namespace Level
