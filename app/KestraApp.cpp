/*
 * Binds the command line's options to the fields of one RunOptions and decides what runs. A plain
 * run goes to RunGame after parsing, and validate is also only noted by the parser and run
 * afterwards. The profiles command instead does its work in a callback inside the parse and ends
 * it by throwing, so control does not come back here for it.
 */
#include "KestraApp.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "GameRun.h"
#include "ProfilesCommand.h"
#include "SolveCommand.h"
#include "ValidateCommand.h"

namespace kestra {

int RunKestra(int argc, char** argv) {
  CLI::App app{"Kestra: a time-management strategy game"};
  app.set_help_all_flag("--help-all", "Show every command's options");

  // The parser writes straight into these fields, so an option that is not given keeps its
  // default. RunGame relies on that: a seed still at -1 reads as not given.
  RunOptions run;
  app.add_option("--scene", run.scene, "Start at this scene (a name from content/project.json)");
  app.add_option("--content", run.content, "The content folder (default: the installed content)");
  app.add_option("--profiles", run.profiles, "The folder of player profiles");
  app.add_option("--seed", run.seed, "Seed of the random numbers");
  app.add_flag("--windowed", run.windowed, "Start in a window rather than full screen");
  app.add_flag("--headless", run.headless, "Run without a window and write a report");
  app.add_option("--input", run.input, "A JSON script of input steps (or a recording, with its seed); in a window it follows the player's own input");
  app.add_option("--record", run.record, "Write the run's input to this file, with the seed, for --input to replay");
  app.add_option("--frames", run.frames, "Run this many frames, then stop");
  app.add_option("--report", run.report, "Write the JSON report here (headless default: standard output; in a window it adds the frame times)");
  app.add_flag("--autoplay", run.autoplay, "A bot plays the level (or, with --campaign, the whole campaign)");
  app.add_flag("--campaign", run.campaign, "With --autoplay: play every level through the map, and print a table");
  app.add_option("--soak", run.soak,
                 "Headless, with --scene: random clicks, drags and keys over the level for this many seconds of game "
                 "time, checking the level's rules every frame");
  app.add_option("--screenshot", run.screenshot, "Save the frame after --frames N frames (default 1) as a PNG file");
  // The range is checked only for a width that was given, so the default 0 still passes. RunGame
  // derives the height as width * 9 / 16, so 1280 gives 720.
  app.add_option("--screenshot-width", run.screenshotWidth,
                 "Headless: draw the screen this many pixels wide (and 16:9 high), as a smaller screen would show it")
      ->check(CLI::Range(160, 3840));

  std::string validateDir;
  CLI::App* validate = app.add_subcommand("validate", "Check every content file and print all errors");
  validate->add_option("dir", validateDir, "The content folder (default: the installed content)");

  AddProfilesCommand(app);
  AddSolveCommand(app);
  // On a parse error, or a command's thrown status, this macro returns from RunKestra with the
  // matching exit code.
  CLI11_PARSE(app, argc, argv);
  if (*validate) return RunValidate(validateDir, std::cout, std::cerr);
  return RunGame(run, std::cout, std::cerr);
}

}  // namespace kestra
