#pragma once

#include <cstddef>

#include "SolverRollout.h"

namespace kestra {

// How far the search may go. The number of plays bounds it the same on every machine; the time
// limit only guards against a slow one.
struct StarSolverLimits {
  std::size_t beamWidth = 3;
  int plays = 60;
  double seconds = 600.0;
};

// Searches task orders for the shortest level time: a beam search over the bot's decisions (the
// moments at which more than one order is worth giving). The bot's own play is the root; a node is
// a prefix of choices followed by the bot's own choices, scored by the level time of that play.
// Each round takes every node of the beam one decision deeper, trying each order its play offered
// there, and keeps the quickest `beamWidth` plays. A play that can no longer enter the beam is cut
// when its clock passes the slowest play kept (branch and bound), so that most of the tries cost
// less than a whole level.
class StarSolver {
 public:
  struct Outcome {
    SolverRollout::Result bot;   // the bot's own play
    SolverRollout::Result best;  // the quickest play found (the bot's when none beat it)
    int plays = 0;
    int depth = 0;  // decisions searched
    bool complete = false;  // every node of the last beam was searched to its last decision
    bool limited = false;   // stopped by the play or time limit
    double seconds = 0.0;
  };

  StarSolver(SolverRollout& rollout, StarSolverLimits limits) : _rollout(rollout), _limits(limits) {}

  Outcome Solve();

 private:
  SolverRollout& _rollout;
  StarSolverLimits _limits;
};

}  // namespace kestra
