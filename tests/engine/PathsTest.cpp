/*
 * Checks where the engine looks for its standard folders: explicit overrides, the environment, the
 * user-dirs file and the search for a content folder. The fixture changes environment variables
 * through SetEnvironment, which remembers the old values, and TearDown restores them and drops the
 * overrides, since both belong to the whole process. The tests change a variable or file and ask
 * Paths again straight away, so a lookup has to read the current state and not an answer kept from
 * before.
 */
#include "engine/Paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using engine::Files;
using engine::Paths;

namespace {

// Sets environment variables for one test and puts the old values back afterwards.
class PathsTest : public ::testing::Test {
 protected:
  // A variable saved as nullopt did not exist before the test, so it is removed again instead of
  // being set to an empty string.
  void TearDown() override {
    for (const auto& [name, value] : _saved) {
      if (value) {
        ::setenv(name.c_str(), value->c_str(), 1);
      } else {
        ::unsetenv(name.c_str());
      }
    }
    Paths::ResetOverrides();
  }
  void SetEnvironment(const std::string& name, std::optional<std::string> value) {
    // The value is saved on the first change of a name alone. A test that sets XDG_DATA_HOME four
    // times would otherwise restore its own third value.
    if (!_saved.count(name)) {
      const char* old = std::getenv(name.c_str());
      // Copied into a string at once, because the pointer from getenv may not survive the setenv
      // below.
      _saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value) {
      ::setenv(name.c_str(), value->c_str(), 1);
    } else {
      ::unsetenv(name.c_str());
    }
  }

  std::map<std::string, std::optional<std::string>> _saved;
  testsupport::TempFolder _dir;
};

}  // namespace

TEST_F(PathsTest, EachFolderCanBeOverriddenAndAnEmptyPathRestoresTheDefault) {
  struct Folder {
    const char* name;
    std::function<fs::path()> get;
    std::function<void(const fs::path&)> set;
  };
  const std::vector<Folder> folders = {
      {"persistent data", Paths::PersistentData, Paths::SetPersistentData},
      {"application data", Paths::ApplicationData, Paths::SetApplicationData},
      {"home", Paths::Home, Paths::SetHome},
      {"documents", Paths::Documents, Paths::SetDocuments},
      {"streaming assets", Paths::StreamingAssets, Paths::SetStreamingAssets},
  };
  for (const Folder& folder : folders) {
    // The default depends on the machine running the test, so it is recorded here and not written
    // out as a fixed path.
    const fs::path before = folder.get();
    folder.set(_dir / "chosen");
    EXPECT_EQ(folder.get(), _dir / "chosen") << folder.name;
    folder.set({});
    EXPECT_EQ(folder.get(), before) << folder.name;
  }
}

TEST_F(PathsTest, DataFoldersFollowTheXdgDataHome) {
  struct Case {
    std::optional<std::string> dataHome;
    fs::path expected;
  };
  const fs::path home = _dir / "home";
  SetEnvironment("HOME", home.string());
  // An empty or relative XDG_DATA_HOME counts as if it were unset, and the folder under HOME is
  // used. PersistentData is the same folder with "kestra" added.
  const std::vector<Case> cases = {
      {(_dir / "data").string(), _dir / "data"},
      {std::nullopt, home / ".local" / "share"},
      {"", home / ".local" / "share"},
      {"relative/data", home / ".local" / "share"},
  };
  for (const Case& c : cases) {
    SetEnvironment("XDG_DATA_HOME", c.dataHome);
    EXPECT_EQ(Paths::ApplicationData(), c.expected) << c.dataHome.value_or("(unset)");
    EXPECT_EQ(Paths::PersistentData(), c.expected / "kestra") << c.dataHome.value_or("(unset)");
  }
  EXPECT_EQ(Paths::Home(), home);
}

TEST_F(PathsTest, DocumentsComeFromTheUserDirsFileElseHomeDocuments) {
  const fs::path home = _dir / "home";
  SetEnvironment("HOME", home.string());
  SetEnvironment("XDG_CONFIG_HOME", (_dir / "config").string());
  ASSERT_TRUE(Files::CreateDirectories(_dir / "config"));
  struct Case {
    std::optional<std::string> file;
    fs::path expected;
  };
  // Spaces around the name and the equals sign are accepted, escaped quotes are unescaped, and the
  // last of two entries wins. Comments and relative paths are ignored. $HOME is replaced only as a
  // whole name, so $HOMEWORK/x is not read as HOME followed by WORK/x.
  const std::vector<Case> cases = {
      {std::nullopt, home / "Documents"},
      {"XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOCUMENTS_DIR=\"$HOME/Papiere\"\n", home / "Papiere"},
      {"  XDG_DOCUMENTS_DIR = \"/srv/docs\"\n", fs::path("/srv/docs")},
      {"# XDG_DOCUMENTS_DIR=\"$HOME/Commented\"\n", home / "Documents"},
      {"XDG_DOCUMENTS_DIR=\"relative/docs\"\n", home / "Documents"},
      {"XDG_DOCUMENTS_DIR=\"$HOME/My \\\"Files\\\"\"\n", home / "My \"Files\""},
      {"XDG_DOCUMENTS_DIR=\"$HOME/First\"\nXDG_DOCUMENTS_DIR=\"$HOME/Second\"\n", home / "Second"},
      {"XDG_DOCUMENTS_DIR=\"$HOMEWORK/x\"\n", home / "Documents"},
  };
  for (const Case& c : cases) {
    if (c.file) {
      ASSERT_TRUE(Files::WriteAtomic(_dir / "config" / "user-dirs.dirs", *c.file));
    } else {
      // The first case comes here before a file was written, so Remove has to report success for a
      // file that is not there.
      ASSERT_TRUE(Files::Remove(_dir / "config" / "user-dirs.dirs"));
    }
    EXPECT_EQ(Paths::Documents(), c.expected) << c.file.value_or("(no file)");
  }
}

TEST_F(PathsTest, DocumentsNamedInTheEnvironmentCountAfterTheUserDirsFile) {
  const fs::path home = _dir / "home";
  SetEnvironment("HOME", home.string());
  SetEnvironment("XDG_CONFIG_HOME", (_dir / "config").string());
  ASSERT_TRUE(Files::CreateDirectories(_dir / "config"));
  SetEnvironment("XDG_DOCUMENTS_DIR", (_dir / "docs").string());
  // Three sources in order: the user-dirs file, then the variable, then Documents under HOME. A
  // relative path in the variable is passed over, like one in the file.
  EXPECT_EQ(Paths::Documents(), _dir / "docs");
  ASSERT_TRUE(Files::WriteAtomic(_dir / "config" / "user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Papiere\"\n"));
  EXPECT_EQ(Paths::Documents(), home / "Papiere");
  ASSERT_TRUE(Files::Remove(_dir / "config" / "user-dirs.dirs"));
  SetEnvironment("XDG_DOCUMENTS_DIR", "relative/docs");
  EXPECT_EQ(Paths::Documents(), home / "Documents");
  SetEnvironment("XDG_DOCUMENTS_DIR", std::nullopt);
  EXPECT_EQ(Paths::Documents(), home / "Documents");
}

TEST_F(PathsTest, TheContentFolderIsFoundBesideTheStartOrOneOfItsParents) {
  const fs::path root = _dir / "source";
  ASSERT_TRUE(Files::CreateDirectories(root / "content" / "scenes"));
  ASSERT_TRUE(Files::CreateDirectories(root / "build" / "debug" / "app"));
  // The search climbs from app through debug and build to source, whose child "content" matches. A
  // start inside the content folder finds that same folder on its way up.
  EXPECT_EQ(Paths::FindContentFolder(root / "build" / "debug" / "app"), root / "content");
  EXPECT_EQ(Paths::FindContentFolder(root), root / "content");
  EXPECT_EQ(Paths::FindContentFolder(root / "content" / "scenes"), root / "content");
}
