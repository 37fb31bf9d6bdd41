/*
 * Checks a content folder, the installed one when none is named, and turns the errors found into
 * messages and an exit status.
 */
#include "ValidateCommand.h"

#include "engine/Paths.h"
#include "engine/content/ValidateContent.h"

namespace kestra {

int RunValidate(const std::string& dir, std::ostream& out, std::ostream& err) {
  std::filesystem::path folder = dir.empty() ? engine::Paths::StreamingAssets() : std::filesystem::path(dir);
  std::vector<std::string> errors = engine::ValidateContent(folder);
  for (const auto& e : errors) err << e << "\n";
  if (!errors.empty()) {
    // The count goes to err as well, leaving out empty on failure.
    err << errors.size() << " error(s) in " << folder.string() << "\n";
    return 1;
  }
  out << "content in " << folder.string() << " is valid\n";
  return 0;
}

}  // namespace kestra
