#pragma once

namespace kestra {

// Parses the command line and runs the game, a headless run, or a tool command.
int RunKestra(int argc, char** argv);

}  // namespace kestra
