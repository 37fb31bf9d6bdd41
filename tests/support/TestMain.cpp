#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/Log.h"
#include "support/UserFolders.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Tests assert on behaviour, not on log lines; keep the output readable.
  engine::Log::SetQuiet(true);
  // Every test program gets a home, data, config and cache folder of its own, made fresh and
  // removed at exit, before any test can ask where the player's files are: a game played on the
  // same machine can neither change a result nor be changed by one. The programs the tests start
  // (the game itself) inherit these folders.
  testsupport::UserFolders folders;
  if (!folders.Made()) return 2;
  return RUN_ALL_TESTS();
}
