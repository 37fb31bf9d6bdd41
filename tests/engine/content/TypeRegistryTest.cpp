/*
 * Checks how content types are described, looked up and read from JSON. Two tests ask the
 * process-wide registry for its documentation and its type entries. The others leave the registry
 * alone: they fill a local TypeDescription through a struct's static Describe and then inspect it
 * or read JSON with it. Read hands wrong input to the ContentErrors behind its ReadContext, so a
 * test reads first and then looks at that list to learn whether the object can be used.
 */
#include "engine/content/TypeRegistry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/ContentErrors.h"
#include "engine/content/ContentTestTypes.h"
#include "engine/content/ReadContext.h"

namespace contenttest {
namespace {

using ::testing::HasSubstr;
using engine::TypeRegistry;

// Each part is searched for on its own, so the order of the types in the text is free. The lines
// inside one part must follow each other exactly: BoxCollider2D has to list enabled and offset
// before isTrigger and size.
TEST(TypeRegistryTest, DocumentsEveryTypeWithItsFields) {
  const std::string text = TypeRegistry::Instance().Documentation();
  const char* const expected[] = {
      "component BoxCollider2D\n"
      "  enabled: bool (optional)\n"
      "  offset: Vector2 [x, y] (optional)\n"
      "  isTrigger: bool (optional)\n"
      "  size: Vector2 [x, y] (optional)\n",
      "component PolygonCollider2D\n",
      "  points: list of Vector2 [x, y] (optional)\n",
      "component ProbeShape (not authored directly)\n",
      "asset ProbeCountTrigger\n  label: string (optional)\n  count: int\n",
      "asset Template (not authored directly)\n",
      "record ProbeCost\n  resource: asset ProbeResource\n  amount: int\n",
      "  costs: list of ProbeCost (optional)\n",
      "  body: ref BoxCollider2D (optional)\n",
      "  target: ref SceneObject (optional)\n",
      "  spawn: asset Template (optional)\n",
      "  mode: ProbeMode (optional)\n",
      "enum ProbeMode: Idle=0 Working=2 Done=5\n",
  };
  // EXPECT rather than ASSERT lets one run report each part that is absent.
  for (const char* part : expected) EXPECT_THAT(text, HasSubstr(part));
}

TEST(TypeRegistryTest, FindsTypesByNameAndByClass) {
  const TypeRegistry& registry = TypeRegistry::Instance();
  const engine::TypeInfo* box = registry.FindComponent("BoxCollider2D");
  ASSERT_NE(box, nullptr);
  // Compares addresses: the lookup by name and the lookup by class must lead to the same TypeInfo,
  // not to two equal ones.
  EXPECT_EQ(box, registry.Find(typeid(engine::BoxCollider2D)));
  EXPECT_TRUE(box->Creatable());
  EXPECT_EQ(registry.FindComponent("ProbeResource"), nullptr);  // an asset, not a component
  EXPECT_NE(registry.FindAsset("ProbeResource"), nullptr);
  EXPECT_TRUE(registry.Problems().empty());
}

// Two different members share one JSON name, once as a required and once as an optional field. The
// clash is therefore found by name, whatever the member or the kind of field.
struct Twice {
  static void Describe(engine::TypeDescription<Twice>& d) {
    d.Field("value", &Twice::value);
    d.Optional("value", &Twice::other);
  }
  int value = 0;
  int other = 0;
};

TEST(TypeRegistryTest, AFieldDescribedTwiceIsAProblemOfTheDescription) {
  engine::TypeDescription<Twice> description;
  Twice::Describe(description);
  // The second call adds a problem in place of an entry, so two calls leave one entry.
  EXPECT_EQ(description.Entries().size(), 1u);
  ASSERT_EQ(description.Problems().size(), 1u);
  EXPECT_EQ(description.Problems()[0], "the field \"value\" is described twice");
}

// Every form a value kind accepts, and what it says about a wrong one.
struct Sample {
  // All six fields are optional so that a case can give a single key without drawing errors about
  // the other five.
  static void Describe(engine::TypeDescription<Sample>& d) {
    d.Optional("vector2", &Sample::vector2);
    d.Optional("vector3", &Sample::vector3);
    d.Optional("color", &Sample::color);
    d.Optional("number", &Sample::number);
    d.Optional("lists", &Sample::lists);
    d.Optional("text", &Sample::text);
  }
  engine::Vector2 vector2;
  engine::Vector3 vector3;
  engine::Color color;
  float number = 0.0f;
  std::vector<std::vector<int>> lists;
  std::string text;
};

TEST(TypeRegistryTest, ValueKindsAcceptTheirFormsAndNameWrongOnes) {
  struct Case {
    const char* json;
    const char* error;  // empty when the value is good
  };
  // Each error is the part after the file name, and its path leads to the innermost wrong value.
  // In [[1], [2, null]] the null is element 1 of inner list 1, hence #/lists/1/1. A missing field
  // is reported at the object that lacks it, an unknown one at its own key.
  const Case cases[] = {
      {R"({"vector2": [1, 2]})", ""},
      {R"({"vector2": {"x": 1, "y": 2}})", ""},
      {R"({"vector2": [1]})", "#/vector2: expected [x, y], found an array of 1"},
      {R"({"vector2": {"x": 1}})", "#/vector2: missing field \"y\""},
      {R"({"vector2": {"x": 1, "y": 2, "w": 3}})", "#/vector2/w: unknown field \"w\""},
      {R"({"vector2": [1, "2"]})", "#/vector2/1: expected a number, found a string"},
      {R"({"vector3": [1, 2]})", ""},
      {R"({"vector3": [1, 2, 3, 4]})", "#/vector3: expected [x, y] or [x, y, z], found an array of 4"},
      {R"({"color": [1, 0, 0]})", ""},
      {R"({"color": {"r": 1, "g": 0, "b": 0, "a": 0.5}})", ""},
      {R"({"color": "#00FF00"})", ""},
      {R"({"color": "#00FG00"})", "#/color: expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"#00FG00\""},
      {R"({"number": 1})", ""},
      {R"({"number": true})", "#/number: expected a number, found a boolean"},
      {R"({"lists": [[1, 2], []]})", ""},
      {R"({"lists": [[1], [2, null]]})", "#/lists/1/1: expected a whole number, found null"},
      {R"({"lists": {}})", "#/lists: expected an array, found an object"},
      {R"({"text": 5})", "#/text: expected a string, found a number"},
      {R"({"txet": "a"})", "#/txet: unknown field \"txet\""},
  };
  engine::TypeDescription<Sample> description;
  Sample::Describe(description);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    // A fresh error list and object for each case keep the count below to this case alone.
    engine::ContentErrors errors;
    Sample sample;
    description.Read(sample, nlohmann::json::parse(c.json), engine::ReadContext(errors, "f.json", "", nullptr, nullptr),
                     {});
    if (*c.error == '\0') {
      EXPECT_TRUE(errors.Empty()) << errors.Text();
    } else {
      // Stops the test unless there is exactly one error, which also guards the access to element
      // 0 below.
      ASSERT_EQ(errors.Count(), 1u) << errors.Text();
      EXPECT_EQ(errors.List()[0], std::string("f.json") + c.error);
    }
  }
}

TEST(TypeRegistryTest, ReadValuesLandInTheObject) {
  engine::TypeDescription<Sample> description;
  Sample::Describe(description);
  engine::ContentErrors errors;
  Sample sample;
  description.Read(sample,
                   nlohmann::json::parse(R"({"vector3": {"x": 1, "y": 2}, "color": "#FF000080", "lists": [[1, 2], [3]]})"),
                   engine::ReadContext(errors, "f.json", "", nullptr, nullptr), {});
  ASSERT_TRUE(errors.Empty()) << errors.Text();
  // The JSON gives no z, which reads as 0 and is no error.
  EXPECT_EQ(sample.vector3, engine::Vector3(1, 2, 0));
  EXPECT_FLOAT_EQ(sample.color.r, 1.0f);
  EXPECT_FLOAT_EQ(sample.color.b, 0.0f);
  // The last two digits of #FF000080 are the alpha: 0x80 is 128, and 128 / 255 is about 0.50196.
  // The tolerance is tight enough to tell that from 0.5.
  EXPECT_NEAR(sample.color.a, 128.0f / 255.0f, 1e-6);
  EXPECT_EQ(sample.lists, (std::vector<std::vector<int>>{{1, 2}, {3}}));
}

}  // namespace
}  // namespace contenttest
