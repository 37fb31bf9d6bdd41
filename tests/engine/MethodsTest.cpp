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

ENGINE_REGISTER_METHOD(methodstest::Lamp, Switch)
ENGINE_REGISTER_METHOD(methodstest::Lamp, Dim)
ENGINE_REGISTER_METHOD(methodstest::Lamp, Count)
ENGINE_REGISTER_METHOD(methodstest::Lamp, Show)
ENGINE_REGISTER_METHOD(methodstest::Lamp, Say)
ENGINE_REGISTER_METHOD(methodstest::Lamp, Describe)
ENGINE_REGISTER_METHOD(methodstest::Lantern, Hang)

namespace {

using engine::MethodArgument;
using engine::MethodRegistry;
using methodstest::Lamp;
using methodstest::Lantern;

TEST(MethodsTest, MethodsAreCalledByNameWithTheirArgumentConverted) {
  engine::World world;
  auto* lamp = world.CreateObject("lamp")->AddComponent<Lamp>();
  struct Case {
    const char* method;
    MethodArgument argument;
    const char* call;
  };
  const std::vector<Case> cases = {
      {"Switch", {}, "switch"},
      {"Switch", MethodArgument(3), "switch"},
      {"Dim", MethodArgument(0.25f), "dim 0.250000"},
      {"Dim", MethodArgument(2), "dim 2.000000"},
      {"Dim", {}, "dim 0.000000"},
      {"Count", MethodArgument(4), "count 4"},
      {"Count", MethodArgument(2.75f), "count 2"},
      {"Count", MethodArgument(true), "count 1"},
      {"Count", MethodArgument(std::string("5")), "count 0"},
      {"Show", MethodArgument(1), "show on"},
      {"Show", MethodArgument(0.0f), "show off"},
      {"Say", MethodArgument(std::string("hello")), "say hello"},
      {"Say", MethodArgument(12), "say 12"},
      {"Say", MethodArgument(0.5f), "say 0.5"},
  };
  for (const Case& c : cases) {
    lamp->calls.clear();
    EXPECT_TRUE(MethodRegistry::Invoke(*lamp, c.method, c.argument)) << c.method;
    EXPECT_EQ(lamp->calls, (std::vector<std::string>{c.call})) << c.method;
  }
  EXPECT_FALSE(MethodRegistry::Invoke(*lamp, "Hang"));  // a Lantern's method
  EXPECT_FALSE(MethodRegistry::Invoke(*lamp, "Explode"));
  EXPECT_EQ(MethodRegistry::Find(*lamp, "Dim")->argument, engine::MethodArgumentKind::Float);
  EXPECT_EQ(MethodRegistry::MethodsOf(*lamp).size(), 6u);
}

TEST(MethodsTest, ADerivedClassHasItsBasesMethods) {
  engine::World world;
  auto* lantern = world.CreateObject("lantern")->AddComponent<Lantern>();
  EXPECT_TRUE(MethodRegistry::Invoke(*lantern, "Hang"));
  EXPECT_TRUE(MethodRegistry::Invoke(*lantern, "Switch"));
  EXPECT_TRUE(MethodRegistry::Invoke(*lantern, "Describe"));  // virtual: the override runs
  EXPECT_EQ(lantern->calls, (std::vector<std::string>{"hang", "switch", "lantern"}));
}

}  // namespace
