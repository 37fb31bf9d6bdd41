/*
 * Feeds small pieces of level content to the content validator and checks that each mistake is
 * reported with the place where it sits. Each case adds its records and scene to a shared base,
 * which is written to a temporary folder and validated from there. The expected text joins a file
 * path, a position inside the JSON and the message, so a change to the shared records, the scene
 * layout or the wording shows up here.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/content/ValidateContent.h"
#include "support/TempFolder.h"
#include "support/level/LevelTestWorld.h"

namespace {

// Records every case shares: resources, triggers of each kind, a house template.
const char* kLevelContentValidationAssets = R"(
  {"id": "gold", "type": "Resource"},
  {"id": "paused", "type": "LevelTrigger", "eventType": "LevelPaused"},
  {"id": "own", "type": "LevelObjectTrigger", "targetType": "TriggerOwner", "eventType": "StateChanged"})";

// The template has the states Ruin and Built; the cases refer to Built correctly and to "Bilt" as
// the mistake.
const char* kTemplates = R"([{"id": "house", "object": {"name": "House", "components": [
  {"type": "LevelObject", "currentStateName": "Ruin", "states": [{"name": "Ruin"}, {"name": "Built"}]}]}}])";

// Wraps a JSON array of states in a scene with one object and one component. The current state
// defaults to "A", so a case has to define a state of that name unless it is testing the initial
// state.
std::string Object(const std::string& states, const std::string& current = "A") {
  return R"([{"name": "Thing", "components": [{"type": "LevelObject", "currentStateName": ")" + current +
         R"(", "states": )" + states + "}]}]";
}

// One piece of content and the error it should give.
struct LevelContentValidationCase {
  const char* what;
  // Appended behind the shared records, so it is either empty or starts with a comma.
  std::string assets;   // more records
  std::string objects;  // the scene
  std::string error;    // expected somewhere in the errors ("" for none)
};

class LevelContentValidationTest : public ::testing::TestWithParam<LevelContentValidationCase> {};

TEST_P(LevelContentValidationTest, ReportsTheMistakeWithItsPlace) {
  const LevelContentValidationCase& c = GetParam();
  testsupport::TempFolder folder;
  leveltest::LevelContent content;
  // The brackets are added here because both parts are fragments of one array.
  content.assets = std::string("[") + kLevelContentValidationAssets + c.assets + "]";
  content.templates = kTemplates;
  content.objects = c.objects;
  content.WriteTo(folder.Path());
  const auto errors = engine::ValidateContent(folder.Path());
  // The errors are joined so that the expected text may sit in any of them, and a failure prints
  // the whole list.
  std::string all;
  for (const auto& error : errors) all += error + "\n";
  // A case without an expected error allows no errors at all. Otherwise the named one has to be
  // among them and further errors are tolerated.
  if (c.error.empty()) {
    EXPECT_TRUE(errors.empty()) << c.what << ":\n" << all;
  } else {
    EXPECT_NE(all.find(c.error), std::string::npos) << c.what << ":\n" << all;
  }
}

// Leads to the single component that Object() writes; the cases append the path inside it.
const std::string kScene = "/scenes/Test.json#/objects/0/components/0";
// The cases append the record's index. The shared records take 0 to 2, so the first one a case
// adds is number 3; another shared record would shift these numbers.
const std::string kRecords = "/assets/records.json#/assets/";

// The first case is the counterpart of the others: in a state transition an owner trigger, a state
// of another template and an empty target state are all accepted. The same owner trigger is
// refused in a level condition and in a compound trigger. The two loop cases cover a compound
// trigger that lists itself and two worker kinds that point at each other.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelContentValidationTest,
    ::testing::Values(
        LevelContentValidationCase{"sound content", "",
             Object(R"([{"name": "A", "stateTransitions": [{"trigger": "own", "states": [{"targetStateName": "B"},
                        {"targetLevelObject": "house", "targetStateName": "Built"}, {"targetStateName": ""}]}]},
                        {"name": "B"}])"),
             ""},
        LevelContentValidationCase{"unknown state in a transition", "",
             Object(R"([{"name": "A", "stateTransitions": [{"trigger": "paused", "states": [{"targetStateName": "Bee"}]}]}])"),
             kScene + "/states/0/stateTransitions/0/states/0/targetStateName: no state \"Bee\" on this level object"},
        LevelContentValidationCase{"unknown state of a template", "",
             Object(R"([{"name": "A", "stateTransitions": [{"trigger": "paused",
                        "states": [{"targetLevelObject": "house", "targetStateName": "Bilt"}]}]}])"),
             kScene + "/states/0/stateTransitions/0/states/0/targetStateName: no state \"Bilt\" on the template \"house\""},
        LevelContentValidationCase{"unknown initial state", "", Object(R"([{"name": "A"}])", "Z"),
             kScene + "/currentStateName: no state \"Z\" on this level object"},
        LevelContentValidationCase{"missing trigger", "", Object(R"([{"name": "A", "stateTransitions": [{"states": []}]}])"),
             kScene + "/states/0/stateTransitions/0: missing field \"trigger\""},
        LevelContentValidationCase{"empty trigger", "", Object(R"([{"name": "A", "stateTransitions": [{"trigger": null}]}])"),
             kScene + "/states/0/stateTransitions/0/trigger: a state transition needs a trigger"},
        LevelContentValidationCase{"a resource for a trigger", "", Object(R"([{"name": "A", "stateTransitions": [{"trigger": "gold"}]}])"),
             kScene + "/states/0/stateTransitions/0/trigger: asset \"gold\" is a Resource, not a BaseTrigger"},
        LevelContentValidationCase{"an owner trigger in a level condition",
             R"(, {"id": "config", "type": "TestLevelConfig", "winConditions": [{"trigger": "paused"}, {"trigger": "own"}]})",
             "[]", kRecords + "3/winConditions/1/trigger: the trigger \"own\" targets its owner"},
        LevelContentValidationCase{"an owner trigger in a compound trigger", R"(, {"id": "both", "type": "MultiTrigger", "triggers": ["paused", "own"]})",
             "[]", kRecords + "3/triggers/1: the trigger \"own\" targets its owner"},
        LevelContentValidationCase{"a compound trigger inside itself", R"(, {"id": "loop", "type": "MultiTrigger", "triggers": ["paused", "loop"]})",
             "[]", kRecords + "3/triggers: the compound trigger is a part of itself"},
        LevelContentValidationCase{"worker kinds standing in for each other",
             R"(, {"id": "w1", "type": "WorkerResource", "alsoCanActAs": ["w2"]},
                 {"id": "w2", "type": "WorkerResource", "alsoCanActAs": ["w1"]})",
             "[]", kRecords + "3/alsoCanActAs: the worker kinds it can stand in for lead back to \"w1\""},
        LevelContentValidationCase{"a resource value without resource",
             R"(, {"id": "config", "type": "TestLevelConfig", "onLevelResources": [{"count": 3}]})", "[]",
             kRecords + "3/onLevelResources/0: missing field \"resource\""},
        LevelContentValidationCase{"a count trigger without comparison",
             R"(, {"id": "count", "type": "LevelObjectsCountTrigger", "tagCollection": ["a"]})", "[]",
             kRecords + "3: missing field \"levelObjectCount\""}));

}  // namespace
