// Sprites, sprite sets and fonts as content, and the renderers' authored fields.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/content/ContentDatabase.h"
#include "engine/render/DrawingFixture.h"
#include "engine/render/Font.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSet.h"
#include "support/TempFolder.h"

namespace {

// A content folder with the fixture's sprite pictures and one asset file.
class AssetFolder {
 public:
  // Lays out the least a database needs here: project.json with no scenes and two sorting layers,
  // the copied pictures, and the given records as assets/a.json. The error tests expect that file
  // name in their messages. Each stream is a temporary that closes at the end of its statement, so
  // the files are complete before a test loads them.
  explicit AssetFolder(const std::string& assets) {
    std::filesystem::create_directories(folder.Path() / "sprites");
    std::filesystem::create_directories(folder.Path() / "assets");
    std::filesystem::copy(rendertest::DrawingContent() / "sprites", folder.Path() / "sprites",
                          std::filesystem::copy_options::recursive);
    std::ofstream(folder.Path() / "project.json") << R"({"scenes": [], "sortingLayers": ["Default", "Units"]})";
    std::ofstream(folder.Path() / "assets" / "a.json") << assets;
  }
  // Tests declare the AssetFolder before the database that reads from it, so the folder object is
  // destroyed after the database.
  testsupport::TempFolder folder;
};

// Without a rect the sprite spans its whole picture, with the pivot in the middle and 100 pixels
// to a unit: 120 by 40 pixels make 1.2 by 0.4 units. The second record cuts out 50 by 20 pixels at
// 50 to a unit, which makes 1.0 by 0.4.
TEST(SpriteAssetTest, ReadsFilePivotRectAndPixelsPerUnit) {
  AssetFolder content(R"({"assets": [
    {"id": "whole", "type": "Sprite", "file": "sprites/Button.svg"},
    {"id": "part", "type": "Sprite", "file": "sprites/Button.svg", "rect": [10, 0, 50, 20], "pivot": [0, 1],
     "pixelsPerUnit": 50}]})");
  engine::ContentDatabase database;
  ASSERT_TRUE(database.Load(content.folder.Path())) << database.Errors().Text();
  const auto* whole = database.Find<engine::Sprite>("whole");
  ASSERT_NE(whole, nullptr);
  EXPECT_EQ(whole->PixelRect(), (engine::Rect{0, 0, 120, 40}));
  EXPECT_EQ(whole->Pivot(), (engine::Vector2{0.5f, 0.5f}));
  EXPECT_EQ(whole->Size(), (engine::Vector2{1.2f, 0.4f}));
  const auto* part = database.Find<engine::Sprite>("part");
  EXPECT_EQ(part->PixelRect(), (engine::Rect{10, 0, 50, 20}));
  EXPECT_EQ(part->Size(), (engine::Vector2{1.0f, 0.4f}));
  EXPECT_EQ(part->Pivot(), (engine::Vector2{0.0f, 1.0f}));
}

// The five bad records are loaded together and each must be reported, so loading has to go on past
// the first error. The number after /assets/ is the record's place, counted from 0. A missing
// field is reported at the record itself, as there is no field to point to.
TEST(SpriteAssetTest, BadRecordsAreReportedAtTheirPlace) {
  AssetFolder content(R"({"assets": [
    {"id": "missing", "type": "Sprite", "file": "sprites/Nope.svg"},
    {"id": "outside", "type": "Sprite", "file": "../elsewhere.png"},
    {"id": "flat", "type": "Sprite", "file": "sprites/Panel.svg", "pixelsPerUnit": 0},
    {"id": "negative", "type": "Sprite", "file": "sprites/Panel.svg", "rect": [0, 0, -4, 4]},
    {"id": "nofile", "type": "Sprite"}]})");
  engine::ContentDatabase database;
  EXPECT_FALSE(database.Load(content.folder.Path()));
  const std::string errors = database.Errors().Text();
  EXPECT_NE(errors.find("a.json#/assets/0/file: no file"), std::string::npos) << errors;
  EXPECT_NE(errors.find("a.json#/assets/1/file: the file \"../elsewhere.png\" is outside the content folder"),
            std::string::npos)
      << errors;
  EXPECT_NE(errors.find("a.json#/assets/2/pixelsPerUnit: pixelsPerUnit must be greater than 0"), std::string::npos)
      << errors;
  EXPECT_NE(errors.find("a.json#/assets/3/rect: a rectangle's width and height cannot be negative"), std::string::npos)
      << errors;
  EXPECT_NE(errors.find("a.json#/assets/4: missing field \"file\""), std::string::npos) << errors;
}

// The file exists but holds plain text, so it is the decoding that fails. The sprite can still be
// constructed and reports a size of zero, which code dividing by a sprite's size must allow for.
TEST(SpriteAssetTest, AnUnreadablePictureIsAnEmptySpriteNotACrash) {
  testsupport::TempFolder folder;
  std::ofstream(folder.Path() / "broken.png") << "not a picture";
  engine::Sprite sprite(folder.Path() / "broken.png");
  EXPECT_EQ(sprite.PixelRect(), (engine::Rect{}));
  EXPECT_EQ(sprite.Size(), (engine::Vector2{}));
}

TEST(SpriteSetTest, FindsSpritesByIndexAndName) {
  AssetFolder content(R"({"assets": [
    {"id": "sprites/panel", "type": "Sprite", "file": "sprites/Panel.svg"},
    {"id": "sprites/button", "type": "Sprite", "file": "sprites/Button.svg"},
    {"id": "sets/Icons", "type": "SpriteSet", "sprites": [{"name": "Panel", "sprite": "sprites/panel"},
                                                         {"name": "Button", "sprite": "sprites/button"}]}]})");
  engine::ContentDatabase database;
  ASSERT_TRUE(database.Load(content.folder.Path())) << database.Errors().Text();
  // Sets are looked up without the "sets/" of their id and without going through the database
  // object, so the database has to be loaded first.
  const engine::SpriteSet* set = engine::SpriteSet::Named("Icons");
  ASSERT_NE(set, nullptr);
  // Pointers are compared: the set must hand out the same sprite object as the database, not a
  // second one made from the same picture.
  EXPECT_EQ(set->At(1), database.Find<engine::Sprite>("sprites/button"));
  EXPECT_EQ(set->Find("Panel"), database.Find<engine::Sprite>("sprites/panel"));
  // The set has entries 0 and 1, so 2 is the first index past the end. Unknown indexes and names
  // give a null pointer, which callers have to check for.
  EXPECT_EQ(set->At(2), nullptr);
  EXPECT_EQ(set->Find("Wood"), nullptr);
  EXPECT_EQ(engine::SpriteSet::Named("Others"), nullptr);
}

TEST(FontTest, TheDefaultFontIsDejaVuSansFromTheSystemsFontFolders) {
  const auto& file = engine::Font::Default().File();
  // Depends on a font installed on the machine. The assertion ends the test here and names the
  // package to install, instead of failing later on an empty path.
  ASSERT_FALSE(file.empty()) << "fonts-dejavu-core is not installed";
  EXPECT_EQ(file.filename(), "DejaVuSans.ttf");
  EXPECT_TRUE(std::filesystem::is_regular_file(file));
}

TEST(FontTest, TheDefaultFontHasItsRealBoldFace) {
  const auto& file = engine::Font::Default().File();
  ASSERT_FALSE(file.empty()) << "fonts-dejavu-core is not installed";
  EXPECT_EQ(engine::Font::BoldFaceOf(file).filename(), "DejaVuSans-Bold.ttf");
}

// The font files hold a single letter, so the bold face must be found by file name alone, without
// reading a font: Title.ttf leads to Title-Bold.ttf in the same folder.
TEST(FontTest, ABoldFaceIsTheBoldFileBesideTheFont) {
  testsupport::TempFolder folder;
  std::ofstream(folder.Path() / "Title.ttf") << "x";
  std::ofstream(folder.Path() / "Plain.ttf") << "x";
  std::ofstream(folder.Path() / "Title-Bold.ttf") << "x";
  EXPECT_EQ(engine::Font::BoldFaceOf(folder.Path() / "Title.ttf"), folder.Path() / "Title-Bold.ttf");
  // Without one, bold is made from the regular face.
  EXPECT_TRUE(engine::Font::BoldFaceOf(folder.Path() / "Plain.ttf").empty());
  // An empty path gives an empty path back, so the result of a failed font search can be passed
  // straight in.
  EXPECT_TRUE(engine::Font::BoldFaceOf({}).empty());
}

TEST(FontTest, LooksInXdgDataDirectories) {
  testsupport::TempFolder folder;
  std::filesystem::create_directories(folder.Path() / "fonts" / "truetype" / "mine");
  std::ofstream(folder.Path() / "fonts" / "truetype" / "mine" / "Mine.ttf") << "x";
  const char* old = std::getenv("XDG_DATA_DIRS");
  // Copied before the variable is changed, because setenv may invalidate the text that getenv
  // returned. Afterwards the old pointer serves just to tell whether the variable was set.
  const std::string kept = old ? old : "";
  setenv("XDG_DATA_DIRS", folder.Path().c_str(), 1);
  // The font lies two folders below fonts, so the search must go into subfolders. These checks use
  // EXPECT, which carries on after a failure; an ASSERT would leave the test before the variable
  // is restored and affect later tests in the same process.
  EXPECT_EQ(engine::Font::FindInstalled("Mine.ttf"), folder.Path() / "fonts" / "truetype" / "mine" / "Mine.ttf");
  EXPECT_TRUE(engine::Font::FindInstalled("Nothing.ttf").empty());
  if (old) {
    setenv("XDG_DATA_DIRS", kept.c_str(), 1);
  } else {
    // A variable that was not set is removed again, since setting it to an empty text would not be
    // the same state.
    unsetenv("XDG_DATA_DIRS");
  }
}

TEST(RendererTest, AnUnknownSortingLayerBecomesDefault) {
  // The names are shared by the whole process, so the test clears them again at its end. Default
  // stands second here, which shows that an unknown layer falls back to that name and not to the
  // first in the list.
  engine::SortingLayers::SetNames({"Background", "Default", "Units"});
  engine::World world;
  auto* renderer = world.CreateObject("Thing")->AddComponent<engine::SpriteRenderer>();
  renderer->SetSortingLayer("Units");
  EXPECT_EQ(renderer->SortingLayer(), "Units");
  renderer->SetSortingLayer("LevelObjectz");
  EXPECT_EQ(renderer->SortingLayer(), "Default");
  world.Shutdown();
  engine::SortingLayers::SetNames({});
}

TEST(RendererTest, MaterialFloatsReadWhatWasSetAndZeroOtherwise) {
  engine::World world;
  auto* renderer = world.CreateObject("Thing")->AddComponent<engine::SpriteRenderer>();
  // A value never set also reads as 0, so HasFloat is what tells it apart from one set to 0.
  EXPECT_FALSE(renderer->HasFloat("_Fill"));
  EXPECT_EQ(renderer->GetFloat("_Fill"), 0.0f);
  renderer->SetFloat("_Fill", 0.25f);
  // Setting the same name again replaces the value rather than adding a second entry that a lookup
  // might miss.
  renderer->SetFloat("_Fill", 0.75f);
  EXPECT_TRUE(renderer->HasFloat("_Fill"));
  EXPECT_EQ(renderer->GetFloat("_Fill"), 0.75f);
  world.Shutdown();
}

TEST(RendererTest, SpriteCornersFollowPivotScaleAndRotation) {
  // The renderer is given this sprite's address. Declared before the world, the sprite is
  // destroyed after it.
  engine::Sprite sprite(rendertest::DrawingContent() / "sprites" / "Button.svg", {0, 0});
  engine::World world;
  auto* renderer = world.CreateObject("Thing")->AddComponent<engine::SpriteRenderer>();
  renderer->SetSprite(&sprite);
  renderer->GetTransform().SetPosition({1, 2, 0});
  renderer->GetTransform().SetLocalScale({2, 2, 1});
  renderer->GetTransform().SetLocalRotation(90);
  // Corner 0 is the bottom left, 1 the bottom right and 3 the top left, named before turning.
  // Doubled, the sprite is 2.4 by 0.8, and a quarter turn takes (x, y) to (-y, x). The bottom
  // right (2.4, 0) becomes (0, 2.4) and, moved by (1, 2), lands on (1, 4.4); the top left (0, 0.8)
  // becomes (-0.8, 0) and lands on (0.2, 2).
  const engine::Quad corners = renderer->WorldCorners();
  // 1.2 x 0.4 units from its bottom-left pivot, doubled, turned a quarter anticlockwise.
  EXPECT_NEAR(corners[0].x, 1.0f, 1e-4);
  EXPECT_NEAR(corners[0].y, 2.0f, 1e-4);
  EXPECT_NEAR(corners[1].x, 1.0f, 1e-4);
  EXPECT_NEAR(corners[1].y, 4.4f, 1e-4);
  EXPECT_NEAR(corners[3].x, 0.2f, 1e-4);
  EXPECT_NEAR(corners[3].y, 2.0f, 1e-4);
  world.Shutdown();
}

}  // namespace
