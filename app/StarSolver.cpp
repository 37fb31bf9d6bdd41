#include "StarSolver.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace kestra {
namespace {

using StarSolverResult = SolverRollout::Result;

// Two plays that gave the same orders at the same moments are the same play.
bool StarSolverSamePlay(const StarSolverResult& a, const StarSolverResult& b) {
  if (a.levelTime != b.levelTime || a.given.size() != b.given.size()) return false;
  for (std::size_t i = 0; i < a.given.size(); ++i) {
    if (a.given[i].object != b.given[i].object || a.given[i].task != b.given[i].task) return false;
  }
  return true;
}

// Quicker first; among equals the play that keeps closer to the bot's own choices (the smaller
// script, read as a word), so that the result does not depend on the order of the tries.
bool StarSolverBefore(const StarSolverResult& a, const StarSolverResult& b) {
  if (a.levelTime != b.levelTime) return a.levelTime < b.levelTime;
  return std::lexicographical_compare(a.script.begin(), a.script.end(), b.script.begin(), b.script.end());
}

// The slowest time that still enters a beam of `width` holding these plays.
float StarSolverCutOff(std::vector<StarSolverResult> kept, std::size_t width) {
  if (kept.size() < width) return SolverRollout::NotWon;
  std::sort(kept.begin(), kept.end(), StarSolverBefore);
  return kept[width - 1].levelTime;
}

}  // namespace

StarSolver::Outcome StarSolver::Solve() {
  const auto start = std::chrono::steady_clock::now();
  auto elapsed = [start] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
  Outcome outcome;
  const std::size_t width = std::max<std::size_t>(1, _limits.beamWidth);
  outcome.bot = _rollout.Play({});
  outcome.plays = 1;
  outcome.best = outcome.bot;
  if (outcome.bot.levelTime == SolverRollout::NotWon) {
    outcome.seconds = elapsed();
    return outcome;
  }
  std::vector<StarSolverResult> beam{outcome.bot};
  for (std::size_t depth = 0;; ++depth) {
    std::vector<StarSolverResult> next;
    bool deeper = false;
    for (const StarSolverResult& node : beam) {
      // The node's own play is its child that keeps the bot's choice at this decision.
      StarSolverResult kept = node;
      if (depth < node.offered.size()) {
        kept.script.resize(depth + 1, 0);
        deeper = true;
      }
      next.push_back(kept);
      for (std::size_t choice = 1; depth < node.offered.size() && choice < node.offered[depth]; ++choice) {
        if (outcome.plays >= _limits.plays || elapsed() >= _limits.seconds) {
          outcome.limited = true;
          break;
        }
        std::vector<std::size_t> script = node.script;
        script.resize(depth, 0);
        script.push_back(choice);
        StarSolverResult tried = _rollout.Play(script, StarSolverCutOff(next, width));
        ++outcome.plays;
        if (tried.levelTime == SolverRollout::NotWon) continue;
        if (StarSolverBefore(tried, outcome.best)) outcome.best = tried;
        next.push_back(std::move(tried));
      }
      if (outcome.limited) break;
    }
    std::stable_sort(next.begin(), next.end(), StarSolverBefore);
    std::vector<StarSolverResult> kept;
    for (StarSolverResult& play : next) {
      if (kept.size() >= width) break;
      if (std::none_of(kept.begin(), kept.end(), [&play](const StarSolverResult& k) { return StarSolverSamePlay(k, play); })) {
        kept.push_back(std::move(play));
      }
    }
    beam = std::move(kept);
    outcome.depth = static_cast<int>(depth) + (deeper ? 1 : 0);
    if (outcome.limited) break;
    if (!deeper) {
      outcome.complete = true;
      break;
    }
  }
  outcome.seconds = elapsed();
  return outcome;
}

}  // namespace kestra
