#pragma once

#include <string>

namespace kestra {

// What the command line asks of a run of the game.
struct RunOptions {
  std::string scene;
  std::string content;
  std::string profiles;
  long long seed = -1;  // negative: not given
  bool windowed = false;
  bool headless = false;
  std::string input;
  std::string record;  // write the run's input here as an input script, with the seed
  long long frames = -1;  // negative: until the player quits (headless: 600)
  std::string report;
  bool autoplay = false;  // a bot plays the level through the pointer, as a person would
  bool campaign = false;  // with autoplay: every level of the campaign, through the map
  double soak = -1;  // headless: random input over the level for this many seconds of game time
  std::string screenshot;  // save the last frame of the run (--frames N, default 1) as a PNG file
  int screenshotWidth = 0;  // headless: the software picture's width (16:9), 0 for 1920
};

}  // namespace kestra
