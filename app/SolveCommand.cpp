/*
 * Runs a level search from the command line and prints what it found. AddSolveCommand binds the
 * options to a shared SolveOptions, which the subcommand's callback hands to RunSolve during
 * parsing. RunSolve checks the options, moves settings and profiles into a scratch folder, loads
 * the content and lets StarSolver drive SolverRollout. The SolveScratch guard undoes the
 * redirection on every return after it is made. The answer goes to out and complaints go to err,
 * so the two can be piped apart.
 */
#include "SolveCommand.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <system_error>
#include <vector>

#include "GameContent.h"
#include "Game/Profile/ProfileLocation.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Settings.h"

namespace kestra {
namespace {

// A fresh folder under the system's temporary folder, or an empty path when none can be made.
std::filesystem::path SolveScratchFolder() {
  std::error_code error;
  const std::filesystem::path base = std::filesystem::temp_directory_path(error);
  if (error) return {};
  std::string pattern = (base / "kestra-solve-XXXXXX").string();
  // mkdtemp replaces the six X's inside the string itself, so after success the pattern holds the
  // real folder name.
  if (::mkdtemp(pattern.data()) == nullptr) return {};
  return pattern;
}

// Removes the scratch folder and takes back the paths the command set, however it ends.
struct SolveScratch {
  std::filesystem::path folder;
  // The overrides are cleared even when no folder was made. Removal takes an error code because an
  // exception must not leave a destructor.
  ~SolveScratch() {
    Profile::ProfileLocation::SetDirectoryOverride({});
    engine::Settings::SetFilePath({});
    std::error_code error;
    if (!folder.empty()) std::filesystem::remove_all(folder, error);
  }
};

std::string SolveSeconds(float seconds) {
  // NotWon is infinity, which compares exactly, so it is caught here before it could be printed as
  // a number.
  if (seconds == SolverRollout::NotWon) return "not won";
  char text[32];
  std::snprintf(text, sizeof text, "%.2f s", static_cast<double>(seconds));
  return text;
}

void PrintSolveOutcome(const SolveOptions& options, const StarSolver::Outcome& outcome, std::ostream& out) {
  const SolverRollout::Result& best = outcome.best;
  out << "scene: " << options.scene << "\n";
  out << "best: " << SolveSeconds(best.levelTime) << " (" << best.stars << " star(s))\n";
  out << "bot: " << SolveSeconds(outcome.bot.levelTime) << " (" << outcome.bot.stars << " star(s))\n";
  char line[160];
  std::snprintf(line, sizeof line, "stored: developer %g s, three stars %g s, two stars %g s, one star %g s\n",
                static_cast<double>(best.developerTime), static_cast<double>(best.threeStarsTime),
                static_cast<double>(best.twoStarsTime), static_cast<double>(best.oneStarTime));
  out << line;
  // A search that ended because the bot did not win sets neither flag and so reads "stopped".
  std::snprintf(line, sizeof line, "search: %d play(s), %d decision(s) deep, beam %zu, %.1f s, %s\n", outcome.plays,
                outcome.depth, options.limits.beamWidth, outcome.seconds,
                outcome.complete ? "complete" : (outcome.limited ? "stopped at its limit" : "stopped"));
  out << line;
  out << "choices:";
  // A 0 keeps the bot's own choice at that decision, and so does every decision past the end of
  // the script. The list is empty when nothing beat the bot.
  for (std::size_t choice : best.script) out << " " << choice;
  out << "\norder:\n";
  for (std::size_t i = 0; i < best.given.size(); ++i) {
    const auto& given = best.given[i];
    // Only the number and the time go through the fixed buffer; the names can be of any length and
    // are streamed. The first task at 12.5 s starts its line with "  1.   12.50 s".
    std::snprintf(line, sizeof line, "%3zu. %7.2f s  ", i + 1, static_cast<double>(given.levelTime));
    out << line << given.object << ": " << given.task << "\n";
  }
}

}  // namespace

int RunSolve(const SolveOptions& options, std::ostream& out, std::ostream& err) {
  if (options.scene.empty()) {
    err << "kestra solve: name the level with --scene\n";
    return 1;
  }
  // The seed is held as a long long so that this test sees the value as typed: 4294967296 would
  // turn into 0 in the cast to 32 bits further down.
  if (options.seed < 0 || options.seed > 0xFFFFFFFFLL) {
    err << "kestra solve: --seed must lie between 0 and 4294967295\n";
    return 1;
  }
  // Written as a negated comparison, the time test also refuses NaN, for which "seconds <= 0"
  // would be false.
  if (options.limits.beamWidth < 1 || options.limits.plays < 1 || !(options.limits.seconds > 0.0)) {
    err << "kestra solve: --beam, --plays and --time-limit must be above 0\n";
    return 1;
  }
  // Must come before the content is loaded, which reads its folder from StreamingAssets().
  if (!options.content.empty()) engine::Paths::SetStreamingAssets(options.content);
  // Declared before the content, the rollout and the solver, so it is destroyed after them: the
  // paths are reset and the folder removed once nothing here uses them.
  SolveScratch scratch{SolveScratchFolder()};
  if (scratch.folder.empty()) {
    err << "kestra solve: cannot make a temporary folder for the plays\n";
    return 1;
  }
  // The plays' settings and players stay in the scratch folder.
  engine::Settings::SetFilePath(scratch.folder / "settings.json");
  Profile::ProfileLocation::SetDirectoryOverride(scratch.folder / "profiles");

  std::vector<std::string> errors;
  auto content = GameContent::Load(engine::Paths::StreamingAssets(), errors);
  if (!content) {
    for (const auto& e : errors) err << e << "\n";
    err << errors.size() << " content error(s); nothing to solve.\n";
    return 1;
  }
  // Without this test a misspelt name would fail to load inside the play and be reported as a
  // level the bot does not win.
  if (!content->Loader().HasScene(options.scene)) {
    err << "kestra solve: no scene named \"" << options.scene << "\" in the project\n";
    return 1;
  }
  // The plays' own log lines (the bot's wins, dozens of them) would bury the answer.
  // Errors still count while quiet: they are reported, with the last one, once the search ends.
  const int errorsBefore = engine::Log::ErrorCount();
  engine::Log::SetQuiet(true);
  // The rollout keeps a reference to the loader, and the solver one to the rollout, so they are
  // made in this order and must stay in scope until Solve returns.
  SolverRollout rollout(content->Loader(), options.scene, static_cast<std::uint32_t>(options.seed), scratch.folder);
  StarSolver solver(rollout, options.limits);
  const StarSolver::Outcome outcome = solver.Solve();
  engine::Log::SetQuiet(false);
  // The earlier count is subtracted so that errors logged before the search are not blamed on the
  // plays. Logged errors are reported but do not change the exit status.
  if (const int logged = engine::Log::ErrorCount() - errorsBefore; logged > 0) {
    err << "kestra solve: the plays logged " << logged << " error(s), the last: " << engine::Log::LastError() << "\n";
  }
  PrintSolveOutcome(options, outcome, out);
  // The outcome is printed first, so the level's stored times are shown even when this ends with
  // status 1.
  if (outcome.best.levelTime == SolverRollout::NotWon) {
    err << "kestra solve: the bot does not win \"" << options.scene << "\"; there is no time to search from\n";
    return 1;
  }
  return 0;
}

void AddSolveCommand(CLI::App& app) {
  // The callback and the option bindings are used after this function returns; the callback's copy
  // of the shared pointer keeps the fields they write to alive.
  auto options = std::make_shared<SolveOptions>();
  CLI::App* command =
      app.add_subcommand("solve", "Search task orders of a level for its best time, with the headless bot");
  command->add_option("--scene", options->scene, "The level to solve (a name from content/project.json)")->required();
  command->add_option("--content", options->content, "The content folder (default: the installed content)");
  command->add_option("--seed", options->seed, "Seed of the random numbers, the same for every play (default 1)");
  command->add_option("--beam", options->limits.beamWidth, "Plays kept at each decision (default 3)");
  command->add_option("--plays", options->limits.plays, "At most this many plays of the level (default 60)");
  command->add_option("--time-limit", options->limits.seconds, "Stop searching after this many seconds (default 600)");
  command->callback([options] {
    const int status = RunSolve(*options, std::cout, std::cerr);
    // Both exceptions derive from CLI::ParseError, so whoever parses the command line must catch
    // that type and take its exit code: the status here, or 0 for Success.
    if (status != 0) throw CLI::RuntimeError(status);
    throw CLI::Success();
  });
}

}  // namespace kestra
