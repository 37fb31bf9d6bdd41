#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace Level::Autoplay {

// The choices of one autoplay run among the orders worth giving, so that a search can try other
// task orders than the bot's own. A decision is a moment at which the bot could give more than one
// order; at the n-th decision the bot gives the order at index script[n] of its list (best first),
// and past the end of the script its own first choice. How many orders each decision offered is
// recorded, so that a search knows what else it can try.
class AutoplayDecisions {
 public:
  AutoplayDecisions() = default;
  explicit AutoplayDecisions(std::vector<std::size_t> script) : _script(std::move(script)) {}

  // The index, among `count` orders (at least two), of the one to give at this decision.
  std::size_t Choose(std::size_t count);

  const std::vector<std::size_t>& Script() const { return _script; }
  // The number of orders each decision of the run offered, in order.
  const std::vector<std::size_t>& Offered() const { return _offered; }

 private:
  std::vector<std::size_t> _script;
  std::vector<std::size_t> _offered;
};

}  // namespace Level::Autoplay
