/*
 * Tests the splash sequence from its list file to the scene that follows it. The first group feeds
 * text straight to the list parser. The second builds a world with a splash scene, pictures and a
 * list, steps frames and watches the logo image and the active scene. Cheats, the keep-awake flag
 * and the C locale belong to the whole process, so tests that change them set them back.
 */
#include "Game/Startup/SplashManager.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "Game/Startup/StartupWorld.h"
#include "Vantor/Common/Cheats.h"
#include "Vantor/Common/SceneManagement/SceneSwitcher.h"
#include "engine/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace {

using startuptest::StartupContent;
using startuptest::StartupWorld;
using Startup::SplashManager;

// Holds just the three fields a line can set. The defaulted comparison lets whole lists be
// compared at once.
struct ParsedSplash {
  std::string name;
  float duration;
  bool stretch;
  bool operator==(const ParsedSplash&) const = default;
};

// The second argument names the list in the parser's warnings; the text itself comes from the
// caller and no file is read.
std::vector<ParsedSplash> Parse(const std::string& text) {
  std::vector<ParsedSplash> parsed;
  for (const auto& splash : SplashManager::ParseList(text, "Splash/config.csv")) {
    parsed.push_back({splash.ImageName, splash.Duration, splash.Stretch});
  }
  return parsed;
}

TEST(SplashListTest, LinesAreParsedCommentsAndBadLinesSkipped) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<ParsedSplash> expected;
  };
  // The cases with refused lines end in a valid one, which shows that a bad line is dropped alone
  // and parsing goes on. A duration must be a finite number of zero or more with nothing after it,
  // so "0" is taken while "1s", "2,5", "inf" and "-1" are not.
  const std::vector<Case> cases = {
      {"a plain line", "logo.png;2;false", {{"logo.png", 2.0f, false}}},
      {"stretch", "wide.png;1.5;true", {{"wide.png", 1.5f, true}}},
      {"flags in any letter case, spaces around fields", " a.png ; 3 ; True ", {{"a.png", 3.0f, true}}},
      {"comments and empty lines", "# pictures\n\n#x.png;1;true\nb.png;1;false\n", {{"b.png", 1.0f, false}}},
      {"CR LF, LF and CR", "a.png;1;false\r\nb.png;2;false\rc.png;3;true\n", {{"a.png", 1, false}, {"b.png", 2, false}, {"c.png", 3, true}}},
      {"a fourth field is ignored", "a.png;1;false;extra", {{"a.png", 1.0f, false}}},
      {"fewer than three fields", "a.png;1\nb.png\nc.png;2;false", {{"c.png", 2.0f, false}}},
      {"unparsable durations", "a.png;two;false\nb.png;2,5;false\nc.png;;false\nd.png;1s;false\ne.png;4;false", {{"e.png", 4, false}}},
      {"no negative or endless durations", "a.png;-1;false\nb.png;inf;false\nc.png;nan;false\nd.png;0;false", {{"d.png", 0, false}}},
      {"an unparsable flag", "a.png;1;yes\nb.png;1;false", {{"b.png", 1.0f, false}}},
      {"no folders, no way up, no absolute paths",
       "../up.png;1;false\nsub/a.png;1;false\nsub\\a.png;1;false\n/etc/a.png;1;false\nC:a.png;1;false\n..;1;false\n;1;false\nok.png;1;false",
       {{"ok.png", 1.0f, false}}},
  };
  for (const Case& c : cases) EXPECT_EQ(Parse(c.text), c.expected) << c.what;
}

TEST(SplashListTest, DurationsAreReadWithAPointInAnyLocale) {
  // Called with a null pointer, setlocale only reports the current locale. The result is copied
  // because later calls may overwrite the string it points to.
  const std::string before = std::setlocale(LC_ALL, nullptr);
  // Tries two spellings of the name, since systems differ. If neither is installed, setlocale
  // returns null and changes nothing, and the test still runs under the current locale.
  const bool german = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr || std::setlocale(LC_ALL, "de_DE") != nullptr;
  // Under a German locale a locale-dependent read would take "2,5" as a number and stop at the
  // point in "2.5", the reverse of what is expected here.
  EXPECT_EQ(Parse("a.png;2.5;false\nb.png;2,5;false"), (std::vector<ParsedSplash>{{"a.png", 2.5f, false}}))
      << (german ? "under a German locale" : "no German locale installed; C locale");
  std::setlocale(LC_ALL, before.c_str());
}

TEST(SplashListTest, ASkippedLineIsLoggedWithItsPlace) {
  Parse("ok.png;1;false\nbad line");
  // The bad line is the second, so lines are counted from 1.
  EXPECT_NE(engine::Log::LastWarning().find("Splash/config.csv:2"), std::string::npos) << engine::Log::LastWarning();
}

// Its size of 40 by 20 is what the logo must take on when a picture isn't stretched.
const char* kPicture = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"><rect width="40" height="20" fill="#F2B544"/></svg>)";

// `extra` is inserted behind the last property of the SplashManager, so it has to begin with a
// comma. The logo is authored at 10 by 10, unlike the picture, so a size of 40 by 20 can only come
// from the manager.
std::string SplashScene(const std::string& extra = "") {
  return R"([{"id": "splash", "name": "Splash",
     "components": [{"type": "Canvas"}, {"type": "SplashManager", "logo": "#logo/Image")" + extra + R"(}],
     "children": [{"id": "logo", "name": "Logo", "components": [{"type": "RectTransform", "sizeDelta": [10, 10]},
                                                              {"type": "Image", "raycastTarget": false}]}]}])";
}

// Each name in the list of pictures gets the same valid drawing, while broken.svg exists but can't
// be read as a picture. Without `withMain` the project has no "Main" scene, which forces the
// choice of a fallback.
StartupContent SplashManagerContent(const std::string& list, const std::string& extra = "", bool withMain = true) {
  StartupContent content;
  content.Scene("Splash", SplashScene(extra));
  content.Scene("Level 1", R"([{"name": "LevelRoot"}])");
  if (withMain) content.Scene("Main", R"([{"name": "MainRoot"}])");
  content.files["Splash/config.csv"] = list;
  for (const char* name : {"good.svg", "wide.svg", "a.svg", "b.svg"}) content.files[std::string("Splash/") + name] = kPicture;
  content.files["Splash/broken.svg"] = "not a picture";
  return content;
}

// The file name of the picture in the logo, "" for none.
std::string Shown(const StartupWorld& game) {
  // The logo may be missing, as after the splash scene has gone, or have no sprite between
  // pictures; both count as nothing shown.
  const auto* logo = game.ComponentOn<engine::ui::Image>("Logo");
  return logo && logo->GetSprite() ? logo->GetSprite()->File().filename().string() : std::string();
}

TEST(SplashManagerTest, ShowsEachPictureThatLoadsThenOpensTheMainMenu) {
  // The first name has no file and the second file is no picture, so both are passed over and the
  // sequence goes on to the two that load.
  StartupWorld game{SplashManagerContent("# the pictures\nmissing.svg;1;false\nbroken.svg;1;false\ngood.svg;1;false\nwide.svg;0.5;true\n")};
  ASSERT_TRUE(game.Build("Splash"));
  std::vector<std::string> shown;
  std::vector<engine::Vector2> sizes;
  game.FramesUntil([&] {
    const std::string now = Shown(game);
    // Records a picture once, on the first frame it is seen, together with the logo's size at that
    // moment.
    if (!now.empty() && (shown.empty() || shown.back() != now)) {
      shown.push_back(now);
      sizes.push_back(game.ComponentOn<engine::ui::Image>("Logo")->GetRect().Size());
    }
    return game.world.ActiveScene().Name() == "Main";
  });
  EXPECT_EQ(shown, (std::vector<std::string>{"good.svg", "wide.svg"}));
  ASSERT_EQ(sizes.size(), 2u);
  // At its own size, then stretched over the splash manager's rectangle (the 1920x1080 screen).
  EXPECT_EQ(sizes[0], (engine::Vector2{40, 20}));
  EXPECT_EQ(sizes[1], (engine::Vector2{1920, 1080}));
  EXPECT_EQ(game.world.ActiveScene().Name(), "Main");
  EXPECT_NE(game.Object("MainRoot"), nullptr);
}

TEST(SplashManagerTest, APictureStaysForItsDurationAndFadesOut) {
  StartupWorld game{SplashManagerContent("good.svg;2;false\nwide.svg;1;false\n")};
  ASSERT_TRUE(game.Build("Splash"));
  game.FramesUntil([&] { return Shown(game) == "good.svg"; });
  auto* logo = game.ComponentOn<engine::ui::Image>("Logo");
  EXPECT_EQ(logo->Alpha(), 1.0f);
  // Counts the frames at full opacity. Two seconds make 120 frames at 60 a second, and the
  // tolerance of 2 allows for where the count starts and ends.
  const int held = game.FramesUntil([&] { return logo->Alpha() < 1.0f; });
  EXPECT_NEAR(held, 120, 2);  // two seconds
  const int next = game.FramesUntil([&] { return Shown(game) == "wide.svg"; });
  EXPECT_NEAR(next, 60, 2);  // the fade and the pause: one second
}

TEST(SplashManagerTest, AClickSkipsThePictureOnScreen) {
  // Five seconds would be 300 frames, so the limits of 30 and 60 frames below can only be met if
  // the clicks cut the pictures short.
  StartupWorld game{SplashManagerContent("a.svg;5;false\nb.svg;5;false\n")};
  ASSERT_TRUE(game.Build("Splash"));
  game.FramesUntil([&] { return Shown(game) == "a.svg"; });
  auto* splash = game.ComponentOn<SplashManager>("Splash");
  splash->ClickSplash();
  // Skipping is closed while a skip is under way and opens again with the next picture.
  EXPECT_FALSE(splash->CanSkip());
  // A second click while the first is under way changes nothing.
  splash->ClickSplash();
  const int frames = game.FramesUntil([&] { return Shown(game) == "b.svg"; });
  EXPECT_LT(frames, 30);
  EXPECT_TRUE(splash->CanSkip());
  // The list holds only the pictures still to come: the last one is on screen and already taken
  // off.
  EXPECT_TRUE(splash->Splashes().empty());
  splash->ClickSplash();
  game.FramesUntil([&] { return game.world.ActiveScene().Name() == "Main"; }, 60);
  EXPECT_EQ(game.world.ActiveScene().Name(), "Main");
}

TEST(SplashManagerTest, NoListMeansTheMainMenuFollowsAtOnce) {
  StartupContent content = SplashManagerContent("");
  // Removes the file altogether, which differs from a list that exists without entries.
  content.files.erase("Splash/config.csv");
  StartupWorld game{content};
  ASSERT_TRUE(game.Build("Splash"));
  const int frames = game.FramesUntil([&] { return game.world.ActiveScene().Name() == "Main"; });
  EXPECT_LT(frames, 30);
}

// The authored fallback is used if the project has that scene; an unknown name leads to a search
// through the scenes.
TEST(SplashManagerTest, WithoutTheMainMenuTheSequenceEndsInTheFallbackScene) {
  {
    StartupWorld game{SplashManagerContent("", R"(, "fallbackScene": "Level 1")", false)};
    ASSERT_TRUE(game.Build("Splash"));
    EXPECT_EQ(game.ComponentOn<SplashManager>("Splash")->NextScene(), "Level 1");
  }
  {
    StartupWorld game{SplashManagerContent("", R"(, "fallbackScene": "Nowhere")", false)};
    ASSERT_TRUE(game.Build("Splash"));
    // An unknown fallback: the first scene that is neither the splash nor the map.
    EXPECT_EQ(game.ComponentOn<SplashManager>("Splash")->NextScene(), "Level 1");
  }
}

TEST(SplashManagerTest, StartUpSavesThePlayerSwitchesCheatsOnAndKeepsTheScreenAwake) {
  // Both flags outlive a single world, so they are cleared first. Otherwise a value left by an
  // earlier test could pass for the work of this start-up.
  Vantor::Common::Cheats::SetEnabled(false);
  engine::Screen::SetKeepAwake(false);
  StartupContent content = SplashManagerContent("", R"(, "cheatsMarkerFile": "debug.marker")");
  content.files["debug.marker"] = "";
  StartupWorld game{content};
  ASSERT_TRUE(game.Build("Splash"));
  EXPECT_TRUE(Vantor::Common::Cheats::Enabled());
  EXPECT_TRUE(engine::Screen::KeepAwake());
  // These two files in the profiles folder are the evidence that start-up has saved the player.
  EXPECT_TRUE(std::filesystem::exists(game.ProfilesDir() / ".profile"));
  EXPECT_TRUE(std::filesystem::exists(game.ProfilesDir() / "profiles.collection"));
  EXPECT_EQ(engine::Screen::WindowTitle(), "application_name");  // no language is loaded in this content
  Vantor::Common::Cheats::SetEnabled(false);
  engine::Screen::SetKeepAwake(false);
}

TEST(SplashManagerTest, WithoutTheMarkerFileCheatsStayOff) {
  Vantor::Common::Cheats::SetEnabled(false);
  // The marker is named in the scene but no such file is added, so the setting alone must not
  // switch cheats on.
  StartupWorld game{SplashManagerContent("", R"(, "cheatsMarkerFile": "debug.marker")")};
  ASSERT_TRUE(game.Build("Splash"));
  EXPECT_FALSE(Vantor::Common::Cheats::Enabled());
}

}  // namespace
