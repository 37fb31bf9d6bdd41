// Byte compatibility with the format's reference runtime: a C# program declaring the same
// classes is compiled here with the Mono compiler, writes profiles that must read here field for
// field, and prints every field of the files written here.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "Game/Profile/KestraPlayerProfile.h"
#include "Vantor/Common/Profiles/ProfileFormat.h"
#include "Vantor/Common/Profiles/ProfileManager.h"
#include "engine/Files.h"
#include "support/TempFolder.h"

using namespace Vantor::Common::Profiles;
using Profile::EquipPart;
using Profile::KestraPlayerProfile;
using Profile::LevelResult;
namespace fs = std::filesystem;

namespace {

// The quotes keep an empty string, printed as "", apart from a missing one, printed as <null>.
std::string Text(const std::optional<std::string>& s) { return s ? "\"" + *s + "\"" : "<null>"; }

// Prints the float's bit pattern as eight hex digits, so 1.0f gives 3F800000. Decimal text could
// round two different values to the same digits, or be formatted differently by C++ and C#. The
// buffer holds the eight digits and the closing zero.
std::string Bits(float value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, 4);
  char out[9];
  std::snprintf(out, sizeof out, "%08X", bits);
  return out;
}

// The same text the C# program prints for a file it reads.
std::string Dump(const ProfileCollection& index) {
  // The class line makes the kind of file part of the comparison, so a collection can't match a
  // profile.
  std::string o = "class Vantor.Common.Profiles.ProfileCollection\n";
  o += "_activeProfileName=" + Text(index.ActiveProfileName()) + "\n";
  for (std::size_t i = 0; i < index.ProfileNames().size(); ++i) {
    o += "_profileNames[" + std::to_string(i) + "]=" + Text(index.ProfileNames()[i]) + "\n";
  }
  return o;
}

std::string Dump(const KestraPlayerProfile& p) {
  std::string o = "class Profile.KestraPlayerProfile\n";
  o += "_starsConsumed=" + std::to_string(p.StarsConsumed()) + "\n";
  o += "_gameMode=" + std::to_string(p.GameMode()) + "\n";
  // The index is printed with each entry, so the order of the list is compared as well as its
  // contents.
  for (std::size_t i = 0; i < p.GetLevelResults().size(); ++i) {
    const LevelResult& r = p.GetLevelResults()[i];
    o += "_levelResults[" + std::to_string(i) + "]=" + Text(r.LevelName()) + " " + (r.Complete() ? "1" : "0") + " " +
         std::to_string(r.StarsCount()) + "\n";
  }
  for (std::size_t i = 0; i < p.PeristentResources().size(); ++i) {
    o += "_peristentResources[" + std::to_string(i) + "]=" + Text(p.PeristentResources()[i].Name()) + " " +
         Bits(p.PeristentResources()[i].Count()) + "\n";
  }
  for (std::size_t i = 0; i < p.Achievements().size(); ++i) {
    o += "_achievements[" + std::to_string(i) + "]=" + Text(p.Achievements()[i]) + "\n";
  }
  o += "counters=";
  // The counters go on one line without names, so this order must be the one the C# program
  // prints. A swapped pair would show up only where the two values differ.
  const std::vector<int> counters = {p.AttackMouse(),      p.BougthItems(),     p.BrokenRecords(),
                                     p.WarriorRemoved(),   p.BridgesRestores(), p.PortalActivated(),
                                     p.MouseEatResource(), p.SandglassUsed(),   p.CompletedBonusLevels()};
  for (std::size_t i = 0; i < counters.size(); ++i) o += (i > 0 ? " " : "") + std::to_string(counters[i]);
  o += "\n";
  // The part is printed as its enum number, and the entries come in the container's own iteration
  // order, which the compared text therefore depends on too.
  for (const auto& [part, item] : p.Equip()) {
    o += "_equip[" + std::to_string(static_cast<int>(part)) + "]=" + Text(item) + "\n";
  }
  // The prefix marks the fields of the base class. It is needed because _peristentResources exists
  // in both classes, and the two lists would otherwise print the same labels.
  o += "PlayerProfile+_playerName=" + Text(p.PlayerName()) + "\n";
  o += std::string("PlayerProfile+_fullscreen=") + (p.Fullscreen() ? "1" : "0") + "\n";
  o += std::string("PlayerProfile+_systemCursor=") + (p.SystemCursor() ? "1" : "0") + "\n";
  o += "PlayerProfile+_soundVolume=" + Bits(p.SoundVolume()) + "\n";
  o += "PlayerProfile+_musicVolume=" + Bits(p.MusicVolume()) + "\n";
  for (std::size_t i = 0; i < p.BaseResources().size(); ++i) {
    o += "PlayerProfile+_peristentResources[" + std::to_string(i) + "]=" + Text(p.BaseResources()[i].Name()) + " " +
         Bits(p.BaseResources()[i].Count()) + "\n";
  }
  return o;
}

// Tries the bytes as a collection first and takes them for a profile when that yields nothing. The
// file must exist and hold one of the two. A profile of another class makes the reference cast
// throw std::bad_cast, which fails the test.
std::string DumpFile(const fs::path& file) {
  const std::string bytes = *engine::Files::ReadAll(file);
  if (auto index = ProfileFormat::DecodeCollection(bytes)) return Dump(*index);
  std::unique_ptr<PlayerProfile> profile = ProfileFormat::DecodeProfile(bytes);
  return Dump(dynamic_cast<KestraPlayerProfile&>(*profile));
}

// Asks the shell whether it can find the tool. Exit status 0 means it can, and the redirection
// keeps the answer out of the test output.
bool OnPath(const std::string& tool) {
  return std::system(("command -v " + tool + " > /dev/null 2>&1").c_str()) == 0;
}

// Single quotes keep spaces and other special characters in a path from being read by the shell.
// The path itself must hold no single quote, which would end the quoting early.
std::string Quote(const fs::path& path) { return "'" + path.string() + "'"; }

// The C# program is compiled once for the whole suite, while every test gets a fixture object, and
// so a _folder, of its own.
class KestraProfileInteropTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Leaves _build null, which SetUp reads as the tools being absent.
    if (!OnPath("mcs") || !OnPath("mono")) return;
    _build = new testsupport::TempFolder();
    const fs::path source = fs::path(KESTRA_FIXTURES_DIR) / "profiles" / "interop";
    const fs::path out = _build->Path();
    const std::string log = Quote(out / "mcs.log");
    // The order follows the references: Kestra.dll needs Engine.dll, and Interop.exe needs both.
    // The cd lets the bare file names resolve in the build folder. Each && stops the chain at the
    // first failure, and since only the first command truncates the log, it then ends with the
    // messages of the step that failed.
    const std::string compile =
        "cd " + Quote(out) + " && mcs -nologo -target:library -out:Engine.dll " + Quote(source / "Engine.cs") + " > " +
        log + " 2>&1 && mcs -nologo -target:library -out:Kestra.dll -r:Engine.dll " + Quote(source / "Kestra.cs") +
        " >> " + log + " 2>&1 && mcs -nologo -out:Interop.exe -r:Engine.dll -r:Kestra.dll " +
        Quote(source / "Interop.cs") + " >> " + log + " 2>&1";
    _compiled = std::system(compile.c_str()) == 0;
  }
  static void TearDownTestSuite() {
    delete _build;
    _build = nullptr;
  }

  void SetUp() override {
    // With CI set, missing tools are a failure, so the suite can't drop out there unnoticed;
    // elsewhere the tests are skipped. Either way SetUp returns here and the test body doesn't
    // run.
    if (_build == nullptr) {
      if (std::getenv("CI") != nullptr) FAIL() << "mono-mcs is not installed (scripts/deps.sh installs it)";
      GTEST_SKIP() << "mono-mcs is not installed";
    }
    ASSERT_TRUE(_compiled) << *engine::Files::ReadAll(_build->Path() / "mcs.log");
  }

  // Runs the C# program; its standard output.
  std::string Mono(const std::string& arguments) const {
    // Each call overwrites this file, which is harmless because the text is returned by value
    // before the next call. Standard error goes in as well, so anything the runtime prints there
    // also breaks a comparison with a dump.
    const fs::path output = _folder.Path() / "mono.out";
    const std::string command = "mono " + Quote(_build->Path() / "Interop.exe") + " " + arguments + " > " +
                                Quote(output) + " 2>&1";
    const int status = std::system(command.c_str());
    const std::string text = engine::Files::ReadAll(output).value_or("");
    // EXPECT rather than ASSERT, because the ASSERT macros return without a value and this
    // function has to return the text.
    EXPECT_EQ(status, 0) << text;
    return text;
  }

  fs::path WrittenByReference() const {
    const fs::path dir = _folder.Path() / "reference";
    fs::create_directories(dir);
    Mono("write " + Quote(dir));
    return dir;
  }

  // Static because the suite-level functions have no fixture object. SetUpTestSuite creates the
  // folder and TearDownTestSuite deletes it.
  static inline testsupport::TempFolder* _build = nullptr;
  static inline bool _compiled = false;
  testsupport::TempFolder _folder;
};

// A profile with long lists and values at the edges of their types, to test more than the small
// profile of the same test does.
KestraPlayerProfile Large() {
  KestraPlayerProfile p;
  p.SetPlayerName("Zoë");
  p.SetFullscreen(false);
  p.SetSystemCursor(true);
  p.SetSoundVolume(0.0f);
  p.SetMusicVolume(0.9f);
  p.SetGameMode(0);
  p.ConsumeStars(-3);
  // Every fifth name starts with "Bonus", and the other values cycle with i: i = 7 gives "Level
  // 7", complete, with 7 % 6 = 1 star.
  for (int i = 0; i < 600; ++i) {
    LevelResult& r = p.GetLevelResult(i % 5 == 0 ? "Bonus " + std::to_string(i) : "Level " + std::to_string(i));
    r.SetComplete(i % 2 == 1);
    r.SetStarsCount(i % 6);
  }
  // Multiples of a half are exact in a float, up to 149.5 for i = 299.
  for (int i = 0; i < 300; ++i) p.SavePersistentResourceCount("counter" + std::to_string(i), static_cast<float>(i) * 0.5f);
  // "Level 7" is already a level name and becomes an achievement below, so the same text has to
  // survive in three different lists.
  p.SavePersistentResourceCount("Level 7", 1.0f);
  // Two characters that take six bytes in UTF-8, with a count close to the largest float, about
  // 3.4e38.
  p.SavePersistentResourceCount("玩家", 3.0e38f);
  p.CompleteAchievement("Builder");
  p.CompleteAchievement("Level 7");
  // The largest 32-bit integer; the -1 on the next line covers a negative counter.
  p.SetAttackMouse(2147483647);
  p.SetCompletedBonusLevels(-1);
  p.Equip()[EquipPart::Helmet] = "Cap";
  p.Equip()[EquipPart::RightHand] = "Cap";
  p.Equip()[EquipPart::LeftHand] = "Shield";
  p.Equip()[EquipPart::Body] = "Robe";
  // An equipped part with an empty item, which must come back as "" and not as <null> or a missing
  // entry.
  p.Equip()[EquipPart::Legs] = "";
  return p;
}

}  // namespace

TEST_F(KestraProfileInteropTest, ReferenceFilesReadFieldForField) {
  const fs::path dir = WrittenByReference();
  // ".profile" belongs to the player whose name is empty: the file name is the player's name
  // followed by the extension.
  for (const char* name : {"profiles.collection", "empty.collection", ".profile", "Zoë.profile", "Bob.profile"}) {
    SCOPED_TRACE(name);
    const std::string expected = Mono("dump " + Quote(dir / name));
    // Stops here if the program printed nothing, before the text is used as the expected value.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(DumpFile(dir / name), expected);
  }
}

TEST_F(KestraProfileInteropTest, ReferenceRuntimeReadsOurFilesFieldForField) {
  ProfileCollection index;
  // The names include an empty one and some outside ASCII, where the count of bytes differs from
  // the count of characters.
  index.ProfileNames() = {"Ann", "", "Zoë", "玩家一"};
  ProfileCollection noActive;
  index.SetActiveProfileName("玩家一");
  KestraPlayerProfile fresh;
  KestraPlayerProfile small;
  small.SetPlayerName("Bob");
  small.GetLevelResult("Level 1").SetComplete(true);
  small.Equip()[EquipPart::Body] = "Robe";
  const KestraPlayerProfile large = Large();

  const std::vector<std::pair<std::string, std::string>> files = {
      {"index.collection", ProfileFormat::EncodeCollection(index)},
      {"none.collection", ProfileFormat::EncodeCollection(noActive)},
      {"fresh.profile", ProfileFormat::EncodeProfile(fresh)},
      {"small.profile", ProfileFormat::EncodeProfile(small)},
      {"large.profile", ProfileFormat::EncodeProfile(large)},
  };
  // The expected text comes from the objects in memory and not from decoding the files again. An
  // encoder and a decoder that shared the same mistake would otherwise agree with each other.
  // Entry i belongs to files[i].
  const std::vector<std::string> expected = {Dump(index), Dump(noActive), Dump(fresh), Dump(small), Dump(large)};
  for (std::size_t i = 0; i < files.size(); ++i) {
    SCOPED_TRACE(files[i].first);
    const fs::path file = _folder.Path() / files[i].first;
    ASSERT_TRUE(engine::Files::WriteAtomic(file, files[i].second));
    EXPECT_EQ(Mono("dump " + Quote(file)), expected[i]);
  }
}

TEST_F(KestraProfileInteropTest, ReferenceFilesRewrittenHereKeepEveryField) {
  const fs::path dir = WrittenByReference();
  for (const char* name : {"profiles.collection", ".profile", "Zoë.profile", "Bob.profile"}) {
    SCOPED_TRACE(name);
    const std::string bytes = *engine::Files::ReadAll(dir / name);
    std::string rewritten;
    // Decoding and encoding follow the same choice as DumpFile: a collection if the bytes decode
    // as one, otherwise a profile.
    if (auto index = ProfileFormat::DecodeCollection(bytes)) {
      rewritten = ProfileFormat::EncodeCollection(*index);
    } else {
      rewritten = ProfileFormat::EncodeProfile(*ProfileFormat::DecodeProfile(bytes));
    }
    const fs::path copy = _folder.Path() / (std::string("copy") + name);
    ASSERT_TRUE(engine::Files::WriteAtomic(copy, rewritten));
    // Both dumps come from the C# program, so this comparison doesn't depend on the Dump functions
    // above.
    EXPECT_EQ(Mono("dump " + Quote(copy)), Mono("dump " + Quote(dir / name)));
  }
}

TEST_F(KestraProfileInteropTest, StoreOpensADirectoryTheReferenceRuntimeWrote) {
  const fs::path dir = WrittenByReference();
  fs::remove(dir / "empty.collection");
  // The folder has to be set before Init, which is what makes the store pick up the files there.
  ProfileManager::SetProfilesPath(dir);
  ProfileManager store;
  store.Init();
  // Ann and the fourth player have no file; the index's order of the rest is kept.
  EXPECT_EQ(store.GetProfileNames(), (std::vector<std::string>{"Zoë", "", "Bob"}));
  ASSERT_NE(store.GetActiveProfile<KestraPlayerProfile>(), nullptr);
  EXPECT_EQ(store.GetActiveProfile<KestraPlayerProfile>()->GetLevelResults().size(), 300u);
  store.SetActiveProfile<KestraPlayerProfile>("Bob");
  // The C# program reads the index back, which shows that switching the player also wrote the file
  // and not just the store's memory.
  EXPECT_NE(Mono("dump " + Quote(dir / "profiles.collection")).find("_activeProfileName=\"Bob\""), std::string::npos);
  // Index 299 is the last of the 300 results, so Zoë's file still holds the whole list after the
  // switch to Bob.
  EXPECT_NE(Mono("dump " + Quote(dir / "Zoë.profile")).find("_levelResults[299]"), std::string::npos);
}
