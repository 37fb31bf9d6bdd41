#pragma once

#include <CLI/CLI.hpp>
#include <iosfwd>
#include <string>

namespace kestra {

// `kestra profiles [--profiles DIR] [--index | --show NAME]`: lists the players of the index with
// the active one marked, or prints the index or one profile as JSON, every field by its member
// name. It only reads: an unreadable file is reported (exit status 1) and left where it is.
struct ProfilesOptions {
  std::string profiles;  // empty: the platform's profiles directory
  bool index = false;
  std::string show;
  bool showGiven = false;
};

int RunProfiles(const ProfilesOptions& options, std::ostream& out, std::ostream& err);

// Adds the subcommand to the command line; when it is chosen it runs during parsing and ends
// the parse with its exit status.
void AddProfilesCommand(CLI::App& app);

}  // namespace kestra
