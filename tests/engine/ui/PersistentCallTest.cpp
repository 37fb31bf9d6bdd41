/*
 * Checks method calls that are stored as a target object, a component name, a method name and an
 * optional argument, and are looked up by name when they run. A component registered here records
 * the calls that reach it, so the tests can compare them in order. The tests cover direct
 * invocation, the message logged for each kind of failure tried, calls run by a UI event, and the
 * errors found by validating a scene file. The registrations are made at namespace scope and so
 * are shared by all the tests.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Methods.h"
#include "engine/World.h"
#include "engine/content/Registration.h"
#include "engine/content/ValidateContent.h"
#include "engine/ui/Button.h"
#include "engine/ui/PersistentCall.h"
#include "engine/ui/Slider.h"
#include "support/TempFolder.h"

namespace uitest {

// A window with methods that authored calls name.
class OptionsStandIn : public engine::Behaviour {
 public:
  static void Describe(engine::TypeDescription<OptionsStandIn>&) {}
  void Close() { calls.push_back("Close"); }
  // std::to_string writes six decimals, so 0.5 is recorded as "OnSoundChange 0.500000".
  void OnSoundChange(float value) { calls.push_back("OnSoundChange " + std::to_string(value)); }
  void SetName(const std::string& name) { calls.push_back("SetName " + name); }
  void SetLevel(int level) { calls.push_back("SetLevel " + std::to_string(level)); }
  // Throws so that a test can see the exception turned into a logged error and a false result of
  // Invoke.
  int Fail() { throw std::runtime_error("no such file"); }
  std::vector<std::string> calls;
};

// A window class derived from the one above registers nothing of its own.
class DerivedOptions : public OptionsStandIn {
 public:
  // Calls that name this type still reach the methods registered for its base, which is named
  // here.
  static void Describe(engine::TypeDescription<DerivedOptions>& d) { d.Base<OptionsStandIn>(); }
};

}  // namespace uitest

ENGINE_REGISTER_COMPONENT(uitest::OptionsStandIn, "OptionsStandIn")
ENGINE_REGISTER_COMPONENT(uitest::DerivedOptions, "DerivedOptions")
ENGINE_REGISTER_METHOD(uitest::OptionsStandIn, "Close", &uitest::OptionsStandIn::Close)
ENGINE_REGISTER_METHOD(uitest::OptionsStandIn, "OnSoundChange", &uitest::OptionsStandIn::OnSoundChange)
ENGINE_REGISTER_METHOD(uitest::OptionsStandIn, "SetName", &uitest::OptionsStandIn::SetName)
ENGINE_REGISTER_METHOD(uitest::OptionsStandIn, "SetLevel", &uitest::OptionsStandIn::SetLevel)
ENGINE_REGISTER_METHOD(uitest::OptionsStandIn, "Fail", &uitest::OptionsStandIn::Fail)

namespace {

using namespace engine;
using namespace engine::ui;
using uitest::OptionsStandIn;

// Leaving out the argument gives an empty one, which makes Invoke fall back on the value the event
// passes.
PersistentCall Call(SceneObject* target, std::string component, std::string method, MethodArgument argument = {}) {
  PersistentCall call;
  call.target = target;
  call.component = std::move(component);
  call.method = std::move(method);
  call.argument = std::move(argument);
  return call;
}

class PersistentCallTest : public ::testing::Test {
 protected:
  PersistentCallTest() {
    // The tests provoke errors on purpose, so the log is kept quiet. It is shared by the whole
    // program, so its counters are reset for each test.
    Log::SetQuiet(true);
    Log::ResetCounters();
    window = world.CreateObject("Options");
    // The window holds just a DerivedOptions; calls that name OptionsStandIn find it through its
    // base type.
    options = window->AddComponent<uitest::DerivedOptions>();
  }
  ~PersistentCallTest() override { Log::SetQuiet(false); }

  World world;
  SceneObject* window = nullptr;
  OptionsStandIn* options = nullptr;
};

TEST_F(PersistentCallTest, CallsResolveTheirMethodWhenInvoked) {
  EXPECT_TRUE(Call(window, "DerivedOptions", "Close").Invoke());
  EXPECT_TRUE(Call(window, "OptionsStandIn", "SetLevel", MethodArgument::Of(3)).Invoke());
  EXPECT_TRUE(Call(window, "OptionsStandIn", "OnSoundChange", MethodArgument::Of(2)).Invoke());  // int to float
  EXPECT_TRUE(Call(window, "OptionsStandIn", "OnSoundChange").Invoke(MethodArgument::Of(0.5f)));  // the event's value
  // An authored argument wins over the event's value, so "Ann" is passed on.
  EXPECT_TRUE(Call(window, "OptionsStandIn", "SetName", MethodArgument::Of(std::string("Ann")))
                  .Invoke(MethodArgument::Of(std::string("ignored"))));
  // Neither class here registers SetEnabled; it is found further up the inheritance.
  EXPECT_TRUE(Call(window, "DerivedOptions", "SetEnabled", MethodArgument::Of(false)).Invoke());
  EXPECT_EQ(options->calls, (std::vector<std::string>{"Close", "SetLevel 3", "OnSoundChange 2.000000",
                                                      "OnSoundChange 0.500000", "SetName Ann"}));
  EXPECT_FALSE(options->Enabled());
  // "SceneObject" in place of a component type addresses the target object itself.
  EXPECT_TRUE(Call(window, "SceneObject", "SetActive", MethodArgument::Of(false)).Invoke());
  EXPECT_FALSE(window->ActiveSelf());
  EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(PersistentCallTest, ProblemsAreLoggedNamingTheCall) {
  struct Case {
    PersistentCall call;
    bool passesABool;  // the raising event passes true
    // Each message starts with target, component and method, with an authored argument in
    // brackets, and then gives the reason.
    std::string error;
  };
  SceneObject* empty = world.CreateObject("Empty");
  // An int may become a float, as in the test above, but float 0.5 is refused for an int, and a
  // bool from the event is not turned into a string.
  std::vector<Case> cases = {
      {Call(window, "OptionsStandIn", "Open"), false, "call Options: OptionsStandIn.Open: OptionsStandIn has no callable method \"Open\""},
      {Call(window, "Nope", "Close"), false, "call Options: Nope.Close: no component type \"Nope\""},
      {Call(window, "OptionsStandIn", "SetLevel", MethodArgument::Of(0.5f)), false,
       "call Options: OptionsStandIn.SetLevel(float 0.5): OptionsStandIn.SetLevel takes an int, not float 0.5"},
      {Call(window, "OptionsStandIn", "SetName"), true,
       "call Options: OptionsStandIn.SetName: OptionsStandIn.SetName takes a string; give an \"argument\""},
      {Call(empty, "OptionsStandIn", "Close"), false, "call Empty: OptionsStandIn.Close: Empty has no OptionsStandIn"},
      {Call(window, "OptionsStandIn", "Fail"), false, "call Options: OptionsStandIn.Fail: no such file"},
      {Call(nullptr, "OptionsStandIn", "Close"), false, "call (none): OptionsStandIn.Close: the target is gone"},
  };
  for (const Case& c : cases) {
    // A failing call logs and returns false; even the exception thrown by Fail does not leave
    // Invoke.
    EXPECT_FALSE(c.passesABool ? c.call.Invoke(MethodArgument::Of(true)) : c.call.Invoke());
    EXPECT_EQ(Log::LastError(), c.error);
  }
  EXPECT_TRUE(options->calls.empty());
}

TEST_F(PersistentCallTest, EventsRunAuthoredCallsThenListeners) {
  UIEvent<float> changed;
  changed.Calls().push_back(Call(window, "OptionsStandIn", "OnSoundChange"));
  changed.Calls().push_back(Call(window, "OptionsStandIn", "Close"));
  std::vector<float> heard;
  int id = changed.AddListener([&](float v) { heard.push_back(v); });
  // The event's 0.25 goes to OnSoundChange, whose call has no argument of its own; Close takes no
  // value and runs all the same.
  changed.Invoke(0.25f);
  changed.RemoveListener(id);
  // Removing the listener leaves the authored calls in place, so both run a second time.
  changed.Invoke(0.75f);
  EXPECT_EQ(heard, (std::vector<float>{0.25f}));
  EXPECT_EQ(options->calls, (std::vector<std::string>{"OnSoundChange 0.250000", "Close", "OnSoundChange 0.750000", "Close"}));
}

TEST_F(PersistentCallTest, RegisteringANameTwiceIsAProblem) {
  // "Close" was taken by the registration above, so this one returns false and adds a problem to a
  // list shared by the program; hence the look at its last entry.
  EXPECT_FALSE(Methods<OptionsStandIn>::Register("Close", &OptionsStandIn::Close));
  EXPECT_EQ(MethodRegistry::Instance().Problems().back(),
            "uitest::OptionsStandIn: the method \"Close\" is registered twice");
  // The names come sorted and include inherited ones, though DerivedOptions registers none itself.
  EXPECT_EQ(MethodRegistry::Instance().Names(typeid(uitest::DerivedOptions)),
            (std::vector<std::string>{"Close", "Fail", "OnSoundChange", "SetEnabled", "SetLevel", "SetName"}));
}

TEST(PersistentCallContentTest, AMisspeltMethodIsAContentErrorAtItsPlace) {
  testsupport::TempFolder folder;
  std::filesystem::create_directories(folder / "scenes");
  // Each stream is a temporary that closes at the end of its statement, so both files are fully
  // written before validation reads them.
  std::ofstream(folder / "project.json") << R"({"scenes": [{"name": "Main", "file": "scenes/Main.json"}],
                                              "sortingLayers": ["Default"], "tags": []})";
  std::ofstream(folder / "scenes/Main.json") << R"({"objects": [
    {"id": "options", "name": "Options", "components": [{"type": "OptionsStandIn"}]},
    {"id": "canvas", "name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"id": "ok", "name": "OK", "components": [
        {"type": "RectTransform", "anchoredPosition": [0, -200], "sizeDelta": [200, 80]},
        {"type": "Image"},
        {"type": "Button", "onClick": [
          {"target": "#options", "component": "OptionsStandIn", "method": "Close"},
          {"target": "#options", "component": "OptionsStandIn", "method": "Clsoe"},
          {"target": "#options", "component": "OptionsStandIn", "method": "SetLevel", "argument": "high"}]},
        {"type": "Slider", "onValueChanged": [
          {"target": "#options", "component": "OptionsStandIn", "method": "OnSoundChange"},
          {"target": "#options", "component": "OptionsStandIn", "method": "SetName"}]}]}]}]})";
  std::vector<std::string> errors = ValidateContent(folder.Path());
  const std::string file = (folder / "scenes/Main.json").string();
  // Errors point to an entry by zero-based indexes: the canvas is object 1, the Button is
  // component 2 of its first child, and "Clsoe" is entry 1 of onClick.
  const std::string button = file + "#/objects/1/children/0/components/2/onClick/";
  const std::string slider = file + "#/objects/1/children/0/components/3/onValueChanged/";
  // The first entry of each list is valid and gives no error. SetName fails because the slider's
  // event passes a float and the entry has no argument of its own.
  EXPECT_EQ(errors, (std::vector<std::string>{
                        button + "1: OptionsStandIn has no callable method \"Clsoe\" (callable: Close, Fail, "
                                 "OnSoundChange, SetEnabled, SetLevel, SetName)",
                        button + "2: OptionsStandIn.SetLevel takes an int, not string \"high\"",
                        slider + "1: OptionsStandIn.SetName takes a string; give an \"argument\""}));
}

}  // namespace
