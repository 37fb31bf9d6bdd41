#pragma once

#include <ostream>
#include <string>

namespace kestra {

// `kestra validate [DIR]`: prints every content error; status 1 when there is one.
int RunValidate(const std::string& dir, std::ostream& out, std::ostream& err);

}  // namespace kestra
