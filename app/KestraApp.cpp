#include "KestraApp.h"

#include <CLI/CLI.hpp>

namespace kestra {

int RunKestra(int argc, char** argv) {
  CLI::App app{"kestra"};
  CLI11_PARSE(app, argc, argv);
  return 0;
}

}  // namespace kestra
