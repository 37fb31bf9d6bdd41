#pragma once

#include <CLI/CLI.hpp>
#include <cstdint>
#include <iosfwd>
#include <string>

#include "StarSolver.h"

namespace kestra {

// `kestra solve --scene NAME [--content DIR] [--seed N] [--beam W] [--plays N] [--time-limit S]`:
// searches the task orders of a level with the headless bot (StarSolver) and prints the best level
// time found, the bot's own, the level's stored times and the order of tasks of the best play.
// The plays' players live in a temporary folder of the command's own, removed when it ends; the
// user's profiles and settings are never read or written.
struct SolveOptions {
  std::string scene;
  std::string content;
  long long seed = 1;
  StarSolverLimits limits;
};

int RunSolve(const SolveOptions& options, std::ostream& out, std::ostream& err);

// Adds the subcommand to the command line; when it is chosen it runs during parsing and ends the
// parse with its exit status.
void AddSolveCommand(CLI::App& app);

}  // namespace kestra
