/*
 * Finds the number in a scene name by scanning its characters, with no sign or locale handling.
 */
#include "Game/Level/SceneNumber.h"

#include <limits>

namespace Level {

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

int ParseLeadingNumber(std::string_view text) {
  constexpr int kLargest = std::numeric_limits<int>::max();
  int number = 0;
  for (char c : text) {
    if (!IsDigit(c)) break;
    const int digit = c - '0';
    // Tested before multiplying, as int overflow is undefined: with a 32-bit int, 214748364
    // followed by 7 still fits, followed by 8 it gives the largest int.
    if (number > (kLargest - digit) / 10) return kLargest;
    number = number * 10 + digit;
  }
  return number;
}

int SceneNumber(std::string_view sceneName) {
  std::size_t start = 0;
  while (start <= sceneName.size()) {
    std::size_t end = sceneName.find(' ', start);
    if (end == std::string_view::npos) end = sceneName.size();
    std::string_view part = sceneName.substr(start, end - start);
    if (!part.empty() && IsDigit(part.front())) return ParseLeadingNumber(part);
    // After the last part this passes the size and ends the loop.
    start = end + 1;
  }
  return 0;
}

}  // namespace Level
