/*
 * Checks the reader in three ways: on fixture files, on graphs that NrbfWriter has just written,
 * and on hand-built streams from NrbfBytes that must be refused. Read returns an ObjectGraph that
 * owns its objects, and the tests walk it from the root through member values that point to other
 * objects. Bad input has to end in a SerializationError whose text starts with the byte position.
 * The last test covers TypeNames, which splits generic class names.
 */
#include "Vantor/Common/Profiles/Serialization/NrbfReader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Vantor/Common/Profiles/Serialization/NrbfWriter.h"
#include "Vantor/Common/Profiles/Serialization/SerializationError.h"
#include "Vantor/Common/Profiles/Serialization/TypeNames.h"
#include "Vantor/Common/Profiles/Serialization/NrbfBytes.h"

using namespace Vantor::Common::Profiles::Serialization;

namespace {

// A file that cannot be opened yields an empty string and no error, so a wrong fixture path shows
// up later as a reader failure.
std::string Fixture(const std::string& name) {
  std::ifstream in(std::string(KESTRA_FIXTURES_DIR) + "/profiles/" + name, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

// Throws std::bad_variant_access if the value is not an object. The result refers into the graph,
// which must outlive it.
const Object& As(const Value& value) { return *std::get<Object*>(value); }

}  // namespace

TEST(NrbfReaderTest, ReadsTheReferenceRuntimesIndex) {
  const ObjectGraph graph = NrbfReader().Read(Fixture("reference-collection.bin"));
  const Object& root = *graph.Root();
  EXPECT_EQ(root.className, "Vantor.Common.Profiles.ProfileCollection");
  EXPECT_EQ(root.library, "Engine, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");
  EXPECT_EQ(As(root.FindMember("_activeProfileName")->value).text, "Bob");
  const Object& list = As(root.FindMember("_profileNames")->value);
  // The list is stored as a backing array plus a count, so just the first two of the four slots
  // hold names.
  EXPECT_EQ(std::get<std::int32_t>(list.FindMember("_size")->value), 2);
  const Object& items = As(list.FindMember("_items")->value);
  ASSERT_EQ(items.elements.size(), 4u);  // the capacity; the run of two nulls is unfolded
  EXPECT_EQ(As(items.elements[0]).text, "Ann");
  // The second name is a reference to the string already written for the active name.
  EXPECT_EQ(std::get<Object*>(items.elements[1]), std::get<Object*>(root.FindMember("_activeProfileName")->value));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(items.elements[3]));
}

// The pairs are structures, whose ids are negative in this format, and pairs after the first can
// reuse the layout that the first one defined.
TEST(NrbfReaderTest, ReadsStructuresWithNegativeIdsAndSharedLayouts) {
  const ObjectGraph graph = NrbfReader().Read(Fixture("reference-profile.bin"));
  const Object& equip = As(graph.Root()->FindMember("_equip")->value);
  const Object& pairs = As(equip.FindMember("KeyValuePairs")->value);
  ASSERT_EQ(pairs.elements.size(), 3u);
  const Object& third = As(pairs.elements[2]);
  EXPECT_TRUE(third.id < 0);
  // An enum value is stored as an object with a single member, "value__", that holds the number.
  EXPECT_EQ(std::get<std::int32_t>(As(third.FindMember("key")->value).FindMember("value__")->value), 3);
  EXPECT_EQ(As(third.FindMember("value")->value).text, "Cap");
}

TEST(NrbfReaderTest, WriterOutputReadsBackAsTheSameGraph) {
  ObjectGraph graph;
  Object* root = graph.NewClass("Sample.Root", "Lib, Version=1.0.0.0");
  // Used in three places, as member "a" and at both ends of the string array. It has to come back
  // as one object, which the pointer comparison below checks.
  Object* shared = graph.NewString("twice");
  Object* child = graph.NewClass("Sample.Child", "Lib, Version=1.0.0.0");
  child->members.push_back({"n", MemberType::Primitive(PrimitiveType::Int32), std::int32_t{7}});
  Object* strings = graph.NewArray(MemberType::String());
  strings->elements = {Value(shared), Value(), Value(), Value(shared)};
  Object* numbers = graph.NewArray(MemberType::Primitive(PrimitiveType::Single));
  numbers->elements = {1.5f, -2.0f};
  Object* many = graph.NewArray(MemberType::AnyObject());
  // Leaves 299 nulls before the last element, more than a run with a one-byte count can hold
  // (255), so long runs must survive the trip too.
  many->elements.assign(300, Value());
  many->elements[299] = std::int64_t{42};
  root->members = {{"a", MemberType::String(), shared},
                   {"b", MemberType::Class("Sample.Child", "Lib, Version=1.0.0.0"), child},
                   {"c", MemberType::StringArray(), strings},
                   {"d", MemberType::PrimitiveArray(PrimitiveType::Single), numbers},
                   {"e", MemberType::ObjectArray(), many},
                   {"f", MemberType::Primitive(PrimitiveType::Boolean), true},
                   {"g", MemberType::Primitive(PrimitiveType::Double), 0.25}};
  graph.SetRoot(root);

  // Keep the graph in a named variable, because the references below point into it.
  const ObjectGraph back = NrbfReader().Read(NrbfWriter().Write(graph));
  const Object& read = *back.Root();
  EXPECT_EQ(read.className, "Sample.Root");
  EXPECT_EQ(As(read.FindMember("a")->value).text, "twice");
  EXPECT_EQ(std::get<std::int32_t>(As(read.FindMember("b")->value).FindMember("n")->value), 7);
  const Object& readStrings = As(read.FindMember("c")->value);
  ASSERT_EQ(readStrings.elements.size(), 4u);
  EXPECT_EQ(std::get<Object*>(readStrings.elements[3]), std::get<Object*>(read.FindMember("a")->value));
  EXPECT_EQ(std::get<float>(As(read.FindMember("d")->value).elements[1]), -2.0f);
  const Object& readMany = As(read.FindMember("e")->value);
  ASSERT_EQ(readMany.elements.size(), 300u);
  EXPECT_EQ(std::get<std::int64_t>(readMany.elements[299]), 42);
  EXPECT_TRUE(std::get<bool>(read.FindMember("f")->value));
  EXPECT_EQ(std::get<double>(read.FindMember("g")->value), 0.25);
}

TEST(NrbfReaderTest, EveryTruncationOfAFileIsAnErrorNotACrash) {
  const std::string bytes = Fixture("reference-profile.bin");
  // With an empty fixture the loop would run zero times and the test would pass without checking
  // anything.
  ASSERT_FALSE(bytes.empty());
  // Tries the lengths from 0 up to one byte short of the whole, so even a stream that lacks
  // nothing but its end record must be refused.
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    EXPECT_THROW(NrbfReader().Read(std::string_view(bytes).substr(0, length)), SerializationError) << length;
  }
}

TEST(NrbfReaderTest, MalformedStreamsAreRejectedWithTheirPlace) {
  // Ends where the value of object 1 is due, so each case that starts with it supplies that value,
  // good or bad.
  const std::string holder = NrbfBytes().Header().StringHolder(1).Bytes();
  struct Case {
    const char* name;
    std::string bytes;
    const char* message;
  };
  // Each case pairs a stream with a fragment of the expected error, so that it fails for the
  // intended reason. The sizes are far beyond the data: "huge array" announces 2^30 elements with
  // none following, and the length bytes ff ff ff 7f mean 268435455. "bad length" carries on past
  // the five bytes that a 32-bit length can need. In "bad utf-8", c3 opens a two-byte character
  // but 28 cannot continue one. "null run overruns" puts three nulls into two slots.
  const std::vector<Case> cases = {
      {"empty", "", "empty"},
      {"no header", NrbfBytes().End().Bytes(), "header"},
      {"version", NrbfBytes().Byte(0).Int32(1).Int32(-1).Int32(2).Int32(0).End().Bytes(), "version"},
      {"unknown record", NrbfBytes().Header().Byte(42).Bytes(), "unknown record type 42"},
      {"method call", NrbfBytes().Header().Byte(21).Bytes(), "unknown record type 21"},
      {"dangling reference", NrbfBytes().Raw(holder).Reference(9).End().Bytes(), "never defined"},
      {"root missing", NrbfBytes().Header(5).Raw(NrbfBytes().StringHolder(1).Null().End().Bytes()).Bytes(), "root"},
      {"defined twice", NrbfBytes().Raw(holder).ObjectString(1, "x").End().Bytes(), "defined twice"},
      {"cycle", NrbfBytes().Raw(holder).Reference(2).Byte(4).Int32(2).String("Holder").Int32(1).String("value").Byte(2)
                    .Reference(1).End().Bytes(),
       "cyclic"},
      {"self reference", NrbfBytes().Header().Byte(4).Int32(1).String("Holder").Int32(1).String("value").Byte(2)
                             .Reference(1).End().Bytes(),
       "cyclic"},
      {"huge array", NrbfBytes().Header().Byte(17).Int32(1).Int32(1 << 30).End().Bytes(), "exceeds"},
      {"negative array", NrbfBytes().Header().Byte(17).Int32(1).Int32(-4).End().Bytes(), "negative"},
      {"huge string", NrbfBytes().Raw(holder).Byte(6).Int32(2).Raw("\xff\xff\xff\x7f").End().Bytes(), "longer than"},
      {"bad length", NrbfBytes().Raw(holder).Byte(6).Int32(2).Raw("\xff\xff\xff\xff\xff\x01").End().Bytes(), "bad string length"},
      {"bad utf-8", NrbfBytes().Raw(holder).ObjectString(2, "\xc3\x28").End().Bytes(), "UTF-8"},
      {"null run overruns", NrbfBytes().Header().Byte(17).Int32(1).Int32(2).Byte(13).Byte(3).End().Bytes(), "overruns"},
      {"null run outside array", NrbfBytes().Raw(holder).Byte(13).Byte(2).End().Bytes(), "outside an array"},
      {"trailing data", NrbfBytes().Raw(holder).Null().End().Byte(0).Bytes(), "after the message end"},
      {"unknown library", NrbfBytes().Header().Byte(5).Int32(1).String("C").Int32(0).Int32(7).End().Bytes(), "unknown library"},
      {"unknown layout", NrbfBytes().Header().Byte(1).Int32(1).Int32(3).End().Bytes(), "not defined before"},
      {"library twice", NrbfBytes().Header().Library(2, "L").Library(2, "L").End().Bytes(), "defined twice"},
      {"top-level null", NrbfBytes().Header().Null().End().Bytes(), "cannot stand here"},
      {"jagged array", NrbfBytes().Header().Byte(7).Int32(1).Byte(1).Int32(1).Int32(0).Byte(1).End().Bytes(), "shape"},
      {"decimal", NrbfBytes().Header().Byte(4).Int32(1).String("C").Int32(1).String("m").Byte(0).Byte(5).End().Bytes(),
       "unsupported primitive"},
      {"member type", NrbfBytes().Header().Byte(4).Int32(1).String("C").Int32(1).String("m").Byte(9).End().Bytes(),
       "unknown member type"},
      {"too many members", NrbfBytes().Header().Byte(4).Int32(1).String("C").Int32(5000).End().Bytes(), "member count"},
  };
  for (const Case& c : cases) {
    try {
      NrbfReader().Read(c.bytes);
      // Records the failure without leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << c.name << ": accepted";
    } catch (const SerializationError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find(c.message), std::string::npos) << c.name << ": " << message;
      // Searching backwards from position 0 can match just at the start, so this tests for a
      // prefix.
      EXPECT_EQ(message.rfind("byte ", 0), 0u) << c.name << ": " << message;
    }
  }
}

TEST(NrbfReaderTest, NestingDeeperThanTheLimitIsRejected) {
  NrbfBytes bytes;
  bytes.Header();
  const int depth = 40;
  // Each node's value is the next node, written inline, so the 40 records nest 40 deep and the
  // single null closes the innermost one.
  for (int i = 1; i <= depth; ++i) bytes.Byte(4).Int32(i).String("Node").Int32(1).String("next").Byte(2);
  bytes.Null().End();
  EXPECT_THROW(NrbfReader().Read(bytes.Bytes()), SerializationError);
  // The same bytes are accepted under a higher limit, which shows that depth alone caused the
  // refusal.
  ReadLimits deep;
  deep.maxDepth = 64;
  EXPECT_NO_THROW(NrbfReader(deep).Read(bytes.Bytes()));
}

// Nine arrays of 1048576 nulls each take 14 bytes apiece, so a stream of 144 bytes asks for
// 9437184 elements. The input size therefore says nothing about the memory needed, and the
// elements themselves have to be counted.
TEST(NrbfReaderTest, ManyNullRunsCannotExhaustMemory) {
  NrbfBytes bytes;
  bytes.Header().Byte(16).Int32(1).Int32(1 << 20).Byte(14).Int32(1 << 20);
  for (int i = 2; i < 10; ++i) bytes.Byte(16).Int32(i).Int32(1 << 20).Byte(14).Int32(1 << 20);
  bytes.End();
  try {
    NrbfReader().Read(bytes.Bytes());
    ADD_FAILURE() << "accepted";
  } catch (const SerializationError& error) {
    EXPECT_NE(std::string(error.what()).find("array elements"), std::string::npos) << error.what();
  }
}

// The commas inside an argument's brackets separate the type from its assembly, which is dropped,
// while the commas between brackets separate arguments. The closing "[]" sets the array flag. A
// name without arguments or with an unclosed bracket gives no result.
TEST(NrbfReaderTest, GenericNamesSplitIntoDefinitionAndArguments) {
  const auto name = TypeNames::ParseGeneric(
      "System.Collections.Generic.KeyValuePair`2[[Profile.EquipPart, Kestra, Version=0.0.0.0, Culture=neutral, "
      "PublicKeyToken=null],[System.String, mscorlib, Version=4.0.0.0]][]");
  ASSERT_TRUE(name);
  EXPECT_EQ(name->definition, "System.Collections.Generic.KeyValuePair`2");
  EXPECT_EQ(name->arguments, (std::vector<std::string>{"Profile.EquipPart", "System.String"}));
  EXPECT_TRUE(name->array);
  EXPECT_FALSE(TypeNames::ParseGeneric("Plain.Name"));
  EXPECT_FALSE(TypeNames::ParseGeneric("Broken`1[[A, B]"));
}
