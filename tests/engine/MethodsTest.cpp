/*
 * Calls component methods by name through the MethodRegistry and checks that the argument arrives
 * converted as expected. Lamp and Lantern note each call in their own vector, the macros register
 * their methods by class, and Inherit makes the base's entries available to the derived class.
 * Lookup goes by the target's runtime type, so a class finds its own and inherited names but not
 * those of a class derived from it.
 */
#include "engine/Methods.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/World.h"

namespace methodstest {

class Lamp : public engine::Behaviour {
 public:
  std::vector<std::string> calls;
  void Switch() { calls.push_back("switch"); }
  void Dim(float level) { calls.push_back("dim " + std::to_string(level)); }
  void Count(int n) { calls.push_back("count " + std::to_string(n)); }
  void Show(bool on) { calls.push_back(on ? "show on" : "show off"); }
  void Say(const std::string& text) { calls.push_back("say " + text); }
  virtual void Describe() { calls.push_back("lamp"); }
};

class Lantern : public Lamp {
 public:
  void Describe() override { calls.push_back("lantern"); }
  void Hang() { calls.push_back("hang"); }
};

}  // namespace methodstest

ENGINE_REGISTER_METHOD(methodstest::Lamp, "Switch", &methodstest::Lamp::Switch)
ENGINE_REGISTER_METHOD(methodstest::Lamp, "Dim", &methodstest::Lamp::Dim)
ENGINE_REGISTER_METHOD(methodstest::Lamp, "Count", &methodstest::Lamp::Count)
ENGINE_REGISTER_METHOD(methodstest::Lamp, "Show", &methodstest::Lamp::Show)
ENGINE_REGISTER_METHOD(methodstest::Lamp, "Say", &methodstest::Lamp::Say)
ENGINE_REGISTER_METHOD(methodstest::Lamp, "Describe", &methodstest::Lamp::Describe)
ENGINE_REGISTER_METHOD(methodstest::Lantern, "Hang", &methodstest::Lantern::Hang)

namespace {

using engine::ArgumentKind;
using engine::MethodArgument;
using engine::MethodRegistry;
using methodstest::Lamp;
using methodstest::Lantern;

// The comma expression turns a call into an initialiser, so the inheritance is set up during
// static initialisation and not inside a test. The value is true whatever Inherit does; its effect
// shows when Lantern finds "Switch".
const bool g_lanternInherits = (engine::Methods<Lantern>::Inherit<Lamp>(), true);

// Returns false for an unknown name and calls nothing. It does not compare the argument with the
// method's parameter kind, so the caller must pass one that fits.
bool Call(engine::Component& target, const std::string& name, const MethodArgument& argument = {}) {
  // typeid on a reference to a polymorphic object gives the runtime class: a Lantern passed as a
  // Component is looked up as a Lantern.
  const MethodRegistry::Method* method = MethodRegistry::Instance().Find(typeid(target), name);
  if (!method) return false;
  method->call(target, argument);
  return true;
}

TEST(MethodsTest, MethodsAreCalledByNameWithTheirArgument) {
  engine::World world;
  auto* lamp = world.CreateObject("lamp")->AddComponent<Lamp>();
  // One row per kind of parameter, with the line the lamp should note. std::to_string prints six
  // decimals, so 0.25 becomes "0.250000".
  struct Case {
    const char* method;
    MethodArgument argument;
    ArgumentKind parameter;
    const char* call;
  };
  const std::vector<Case> cases = {
      {"Switch", {}, ArgumentKind::None, "switch"},
      {"Dim", MethodArgument::Of(0.25f), ArgumentKind::Float, "dim 0.250000"},
      {"Dim", MethodArgument::Of(2), ArgumentKind::Float, "dim 2.000000"},  // a whole number fits a float
      {"Count", MethodArgument::Of(4), ArgumentKind::Int, "count 4"},
      {"Show", MethodArgument::Of(true), ArgumentKind::Bool, "show on"},
      {"Say", MethodArgument::Of(std::string("hello")), ArgumentKind::String, "say hello"},
  };
  for (const Case& c : cases) {
    lamp->calls.clear();
    const MethodRegistry::Method* method = MethodRegistry::Instance().Find(typeid(*lamp), c.method);
    ASSERT_NE(method, nullptr) << c.method;
    EXPECT_EQ(method->parameter, c.parameter) << c.method;
    EXPECT_TRUE(c.argument.Fits(method->parameter)) << c.method;
    method->call(*lamp, c.argument);
    EXPECT_EQ(lamp->calls, (std::vector<std::string>{c.call})) << c.method;
  }
  // Text is not parsed into a number, even when it holds only digits.
  EXPECT_FALSE(MethodArgument::Of(std::string("5")).Fits(ArgumentKind::Int));
  EXPECT_FALSE(Call(*lamp, "Hang"));  // a Lantern's method
  EXPECT_FALSE(Call(*lamp, "Explode"));
}

TEST(MethodsTest, ADerivedClassHasItsBasesMethods) {
  ASSERT_TRUE(g_lanternInherits);
  engine::World world;
  auto* lantern = world.CreateObject("lantern")->AddComponent<Lantern>();
  EXPECT_TRUE(Call(*lantern, "Hang"));
  EXPECT_TRUE(Call(*lantern, "Switch"));
  // Registered only for Lamp, as a pointer to a virtual member, so the call still dispatches to
  // Lantern's override.
  EXPECT_TRUE(Call(*lantern, "Describe"));  // virtual: the override runs
  EXPECT_EQ(lantern->calls, (std::vector<std::string>{"hang", "switch", "lantern"}));
}

}  // namespace
