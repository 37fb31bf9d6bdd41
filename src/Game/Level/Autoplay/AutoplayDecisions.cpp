#include "Game/Level/Autoplay/AutoplayDecisions.h"

namespace Level::Autoplay {

std::size_t AutoplayDecisions::Choose(std::size_t count) {
  const std::size_t decision = _offered.size();
  _offered.push_back(count);
  if (decision >= _script.size() || count == 0) return 0;
  // A script made for another run of the level may name an order this run does not offer: the
  // last one stands in for it, so that a replay never fails.
  return _script[decision] < count ? _script[decision] : count - 1;
}

}  // namespace Level::Autoplay
