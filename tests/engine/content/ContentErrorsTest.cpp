/*
 * Feeds broken content to the engine and checks the messages that come back, which give the place
 * as a JSON pointer after the file name, or as line and column where the text is no valid JSON.
 * Two tests load the "broken" fixture into a world through LoadedContent. The table test instead
 * writes a small content folder for each entry of Cases() and hands it to ValidateContent, which
 * needs no world from the test. The last test turns the check round: the "valid" fixture must give
 * no message. No state is shared, since each test builds its own world or folders.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "engine/content/ContentFixture.h"
#include "engine/content/ContentTestTypes.h"
#include "engine/content/ValidateContent.h"
#include "support/TempFolder.h"

namespace contenttest {
namespace {

using ::testing::HasSubstr;

// Ends every line with a newline, the last one too, so an empty list gives an empty text and a
// message cannot run into the next one when a substring is searched for.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\n";
  return text;
}

// The scene's mistakes are no concern of the database: its own error list must be empty first, and
// the four errors appear only when the scene is loaded, in the loader's list. One failed load has
// to report all of them, not stop at the first.
TEST(ContentErrorsTest, ABrokenSceneReportsEveryErrorWithFileAndPointer) {
  LoadedContent content(FixtureContent("broken"));
  ASSERT_TRUE(content.database.Errors().Empty()) << content.database.Errors().Text();
  EXPECT_FALSE(content.world.LoadSceneNow("Broken"));

  // generic_string() gives forward slashes on every platform, which the expected messages must
  // match character by character.
  const std::string file = (FixtureContent("broken") / "scenes/Broken.json").generic_string();
  const std::vector<std::string> expected = {
      file + "#/objects/1/components/0/type: unknown component type \"NoSuchComponent\"",
      file + "#/objects/1/components/1/sise: unknown field \"sise\"",
      file + "#/objects/1/components/2/radius: expected a number, found a string",
      file + "#/objects/1/children/0/components/0/target: no object \"#nowhere\"",
  };
  // Both lists are sorted before they are compared, so the test fixes which errors are reported
  // and their exact text, but not the order in which the loader finds them.
  std::vector<std::string> errors = content.loader.LastErrors().List();
  std::sort(errors.begin(), errors.end());
  std::vector<std::string> sorted = expected;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(errors, sorted);
  // Validation of the folder alone must come to the same four errors, so it has to look inside the
  // scenes and not just at the project and the assets.
  EXPECT_EQ(engine::ValidateContent(FixtureContent("broken")).size(), 4u);
}

TEST(ContentErrorsTest, ASceneWithErrorsLeavesNothingBehindAndRunsNoHook) {
  LoadedContent content(FixtureContent("broken"));
  ASSERT_FALSE(content.world.LoadSceneNow("Broken"));
  // The step comes before the checks so that work put off to the next frame by the failed load
  // would also show up as objects in the world.
  content.world.Step();
  EXPECT_TRUE(content.world.ActiveScene().Roots().empty());
  EXPECT_TRUE(content.world.Objects().empty());
}

// One content folder per case, written out file by file; each case expects one error.
struct ErrorCase {
  // Shown by SCOPED_TRACE when a check fails, as all cases run inside one test.
  const char* name;
  // Pairs of a path relative to the content root and the full text of that file. A path that is
  // also among the default files replaces the default; other paths are added to them.
  std::vector<std::pair<std::string, std::string>> files;
  // A part of the message, not the whole of it: the full text can begin with the path of a
  // temporary folder, which differs from run to run.
  std::string expected;
};

// The default project, used unless a case brings its own project.json. It lists one scene, "S",
// and one tag, "Light", which is why the tag "Player" is unknown in the case below.
const char* const kProject =
    R"({"scenes": [{"name": "S", "file": "scenes/S.json"}], "tags": ["Light"]})";

// Takes the objects as JSON text separated by commas, without the brackets. An empty argument
// gives a valid scene with no objects; two objects get the pointers /objects/0 and /objects/1.
std::string Scene(const std::string& objects) { return R"({"objects": [)" + objects + "]}"; }

// Each entry holds one mistake in otherwise valid content. Lines and columns count from 1: in the
// first case the second line is two spaces, "objects" in quotes (columns 3 to 11), a colon, a
// space and the bracket at 14, so the stray comma is at 2:15. The mode 3 lies between the values
// of ProbeMode (0, 2 and 5) but is none of them, so a mere range check would let it through. The
// count 3000000000 is above 2147483647, the largest 32-bit int.
std::vector<ErrorCase> Cases() {
  return {
      {"syntax error with line and column", {{"scenes/S.json", "{\n  \"objects\": [,]\n}"}}, "scenes/S.json:2:15: invalid JSON"},
      {"key written twice",
       {{"scenes/S.json", Scene(R"({"name": "A", "name": "B"})")}},
       "S.json#/objects/0: the key \"name\" is written twice"},
      {"missing required field",
       {{"scenes/S.json", Scene(R"({"components": [{"type": "ContentProbe"}]})")}},
       "S.json#/objects/0/components/0: missing field \"count\""},
      {"unknown enumeration name",
       {{"scenes/S.json", Scene(R"({"components": [{"type": "ContentProbe", "count": 1, "mode": "Sleeping"}]})")}},
       "/components/0/mode: unknown ProbeMode \"Sleeping\" (one of Idle, Working, Done)"},
      {"enumeration number that is no value",
       {{"scenes/S.json", Scene(R"({"components": [{"type": "ContentProbe", "count": 1, "mode": 3}]})")}},
       "/mode: no ProbeMode has the value 3"},
      {"int out of range",
       {{"scenes/S.json", Scene(R"({"components": [{"type": "ContentProbe", "count": 3000000000}]})")}},
       "/count: expected a 32-bit whole number, found 3000000000"},
      {"fraction for an int",
       {{"scenes/S.json", Scene(R"({"components": [{"type": "ContentProbe", "count": 1.5}]})")}},
       "/count: expected a 32-bit whole number, found 1.5"},
      {"dangling asset reference",
       {{"scenes/S.json", Scene(R"({"components": [{"type": "ContentProbe", "count": 1, "task": "tasks/Buld"}]})")}},
       "S.json#/objects/0/components/0/task: no asset \"tasks/Buld\""},
      {"asset of the wrong type",
       {{"assets/a.json", R"({"assets": [{"id": "r", "type": "ProbeResource"},
                                         {"id": "t", "type": "ProbeTask", "resource": "r", "trigger": "r"}]})"}},
       "a.json#/assets/1/trigger: asset \"r\" is a ProbeResource, not a ProbeTrigger"},
      {"dangling reference inside a record list",
       {{"assets/a.json", R"({"assets": [{"id": "t", "type": "ProbeTask", "resource": null,
                                          "costs": [{"resource": "nothing", "amount": 1}]}]})"}},
       "a.json#/assets/0/costs/0/resource: no asset \"nothing\""},
      {"missing field of a record",
       {{"assets/a.json", R"({"assets": [{"id": "t", "type": "ProbeTask", "resource": null, "costs": [{}]}]})"}},
       "a.json#/assets/0/costs/0: missing field \"resource\""},
      {"unknown asset type",
       {{"assets/a.json", R"({"assets": [{"id": "x", "type": "Wizard"}]})"}},
       "a.json#/assets/0/type: unknown asset type \"Wizard\""},
      {"abstract asset type",
       {{"assets/a.json", R"({"assets": [{"id": "x", "type": "ProbeTrigger"}]})"}},
       "the asset type \"ProbeTrigger\" cannot be written as a record"},
      {"duplicate asset id",
       {{"assets/a.json", R"({"assets": [{"id": "x", "type": "ProbeResource"}, {"id": "x", "type": "ProbeResource"}]})"}},
       "a.json#/assets/1: duplicate id \"x\" (first defined at "},
      {"asset missing its id",
       {{"assets/a.json", R"({"assets": [{"type": "ProbeResource"}]})"}},
       "a.json#/assets/0: missing field \"id\""},
      {"wrong JSON type in an asset",
       {{"assets/a.json", R"({"assets": [{"id": "x", "type": "ProbeCountTrigger", "count": "#gate"}]})"}},
       "a.json#/assets/0/count: expected a whole number, found a string"},
      {"duplicate object id",
       {{"scenes/S.json", Scene(R"({"id": "a"}, {"id": "a"})")}},
       "S.json#/objects/1/id: duplicate id \"a\""},
      {"unknown tag",
       {{"scenes/S.json", Scene(R"({"tag": "Player"})")}},
       "S.json#/objects/0/tag: unknown tag \"Player\""},
      {"unknown object key",
       {{"scenes/S.json", Scene(R"({"colour": 1})")}},
       "S.json#/objects/0/colour: unknown field \"colour\""},
      {"component reference to a missing component",
       {{"scenes/S.json", Scene(R"({"id": "a", "components": [{"type": "ContentProbe", "count": 1, "body": "#a"}]})")}},
       "/body: no BoxCollider2D on \"#a\""},
      {"component reference of the wrong type",
       {{"scenes/S.json",
         Scene(R"({"id": "a", "components": [{"type": "CircleCollider2D"},
                                              {"type": "ContentProbe", "count": 1, "body": "#a/CircleCollider2D"}]})")}},
       "/body: \"#a/CircleCollider2D\" is not a BoxCollider2D"},
      {"component reference where an object is expected",
       {{"scenes/S.json",
         Scene(R"({"id": "a", "components": [{"type": "ContentProbe", "count": 1, "target": "#a/ContentProbe"}]})")}},
       "/target: \"#a/ContentProbe\" names a component"},
      {"abstract component",
       {{"scenes/S.json", Scene(R"({"components": [{"type": "ProbeShape"}]})")}},
       "/components/0/type: the component type \"ProbeShape\" cannot be created (it is abstract)"},
      {"missing template",
       {{"scenes/S.json", Scene(R"({"template": "units/Nobody"})")}},
       "S.json#/objects/0/template: no template \"units/Nobody\""},
      {"override of an object the template lacks",
       {{"templates/t.json", R"({"templates": [{"id": "t", "object": {"name": "T"}}]})"},
        {"scenes/S.json", Scene(R"({"template": "t", "overrides": {"#ghost": {"name": "G"}}})")}},
       "S.json#/objects/0/overrides/#ghost: no object \"#ghost\" in the template \"t\""},
      {"override of a component the object lacks",
       {{"templates/t.json", R"({"templates": [{"id": "t", "object": {"name": "T"}}]})"},
        {"scenes/S.json", Scene(R"({"template": "t", "overrides": {"#/BoxCollider2D": {"size": [1, 1]}}})")}},
       "no BoxCollider2D on \"#\" in the template"},
      {"error inside a template names the template file",
       {{"templates/t.json",
         R"({"templates": [{"id": "t", "object": {"components": [{"type": "BoxCollider2D", "size": 1}]}}]})"},
        {"scenes/S.json", Scene(R"({"template": "t"})")}},
       "templates/t.json#/templates/0/object/components/0/size: expected [x, y], found a number"},
      {"template that contains itself",
       {{"templates/t.json", R"({"templates": [{"id": "t", "object": {"children": [{"template": "t"}]}}]})"}},
       "templates/t.json#/templates/0/object/children/0/template: the template \"t\" contains itself"},
      {"scene file missing",
       {{"project.json", R"({"scenes": [{"name": "S", "file": "scenes/S.json"}, {"name": "T", "file": "scenes/T.json"}]})"}},
       "project.json#/scenes/1/file: no file "},
      {"scene listed twice",
       {{"project.json", R"({"scenes": [{"name": "S", "file": "scenes/S.json"}, {"name": "S", "file": "scenes/S.json"}]})"}},
       "project.json#/scenes/1/name: the scene \"S\" is listed twice"},
      {"project missing", {{"project.json", ""}}, "project.json: file not found"},
  };
}

TEST(ContentErrorsTest, EachKindOfMistakeIsReportedWithItsPlace) {
  for (const ErrorCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    // Created inside the loop, so files written for one case cannot be read in the next.
    testsupport::TempFolder folder;
    const auto root = folder.Path() / "content";
    // Start from content without errors, so that a case which only adds an asset file still has a
    // project and a scene, and the mistake under test is the one to be found.
    std::vector<std::pair<std::string, std::string>> files = {{"project.json", kProject},
                                                              {"scenes/S.json", Scene("")}};
    for (const auto& file : c.files) {
      // The default has to be replaced, not followed by a second entry. For "project missing" the
      // loop below skips the entry with empty text, but a default entry left in the list would
      // still write project.json.
      auto same = std::find_if(files.begin(), files.end(), [&](const auto& f) { return f.first == file.first; });
      if (same != files.end()) {
        same->second = file.second;
      } else {
        files.push_back(file);
      }
    }
    for (const auto& [name, text] : files) {
      // An empty text for project.json means that the file must not exist at all, since the case
      // expects "file not found" and not a complaint about its contents.
      if (name == "project.json" && text.empty()) continue;
      // An ofstream does not create folders, so "scenes" or "assets" must exist before the file is
      // opened. The call does no harm when the folder is already there.
      std::filesystem::create_directories((root / name).parent_path());
      // The stream is a temporary, closed and flushed at the end of this statement, so the whole
      // text is on disk before ValidateContent reads it.
      std::ofstream(root / name) << text;
    }
    const std::vector<std::string> errors = engine::ValidateContent(root);
    // A failed ASSERT leaves the whole test, so later cases do not run; a failed EXPECT below lets
    // the loop go on to the next case.
    ASSERT_FALSE(errors.empty());
    EXPECT_THAT(Joined(errors), HasSubstr(c.expected));
  }
}

// Compares the joined text rather than a count, so a failure prints the messages themselves.
TEST(ContentErrorsTest, ValidContentHasNoErrors) {
  EXPECT_EQ(Joined(engine::ValidateContent(FixtureContent("valid"))), "");
}

}  // namespace
}  // namespace contenttest
