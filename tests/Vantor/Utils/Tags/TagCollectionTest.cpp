/*
 * Checks the set questions a tag collection answers: containment, overlap, intersection, union and
 * equality. Tags are kept as given, duplicates included, and are compared case-sensitively.
 * Duplicates are dropped only in the results of intersection and union.
 */
#include "Vantor/Utils/Tags/TagCollection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Vantor::Utils::Tags::ITagCollection;
using Vantor::Utils::Tags::TagCollection;
using Tags = std::vector<std::string>;

struct SetCase {
  Tags asked;
  bool contains;
  bool intersects;
};

TEST(TagCollectionTest, ContainsAllAndHasIntersectionAny) {
  const TagCollection abc{"a", "b", "c"};
  // An empty request is contained, as no tag is missing, but it does not intersect, as no tag is
  // shared. Asking for "c" twice is met by a single "c".
  const SetCase cases[] = {
      {{"a", "c"}, true, true},   {{"a", "d"}, false, true}, {{}, true, false},
      {{"d", "c"}, false, true},  {{"d"}, false, false},     {{"A"}, false, false},
      {{"c", "c"}, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.asked));
    EXPECT_EQ(abc.Contains(c.asked), c.contains);
    EXPECT_EQ(abc.HasIntersection(c.asked), c.intersects);
  }
}

TEST(TagCollectionTest, IntersectionAndUnionAreDistinctInThisCollectionsOrder) {
  const TagCollection tags{"c", "a", "c", "b"};
  EXPECT_EQ(tags.GetIntersection({"b", "c", "x"}), (Tags{"c", "b"}));
  // This collection's own tags come first, each at its first position, giving c, a, b. The new
  // ones follow in the order asked, x then y.
  EXPECT_EQ(tags.GetUnion({"x", "a", "y", "x"}), (Tags{"c", "a", "b", "x", "y"}));
  EXPECT_EQ(TagCollection::GetIntersection({"x", "y", "x"}, {"y", "x"}), (Tags{"x", "y"}));
  // The count includes the repeated "c", so it is 4 for three distinct tags.
  EXPECT_EQ(tags.Count(), 4);
  EXPECT_EQ(TagCollection().Count(), 0);
}

TEST(TagCollectionTest, EqualityIsSameCountAndEveryTagPresent) {
  const TagCollection ab{"a", "b"};
  EXPECT_TRUE(ab == TagCollection({"b", "a"}));
  EXPECT_FALSE(ab == TagCollection({"a", "b", "c"}));
  EXPECT_TRUE(ab != TagCollection({"a", "c"}));
  EXPECT_FALSE(ab.Equals(nullptr));
  // Two null pointers are equal, and null never equals a collection, even on the left side's own
  // method.
  EXPECT_TRUE(TagCollection::Equals(nullptr, nullptr));
  EXPECT_FALSE(TagCollection::Equals(&ab, nullptr));
  const ITagCollection& asInterface = ab;
  EXPECT_TRUE(TagCollection::Equals(&asInterface, &ab));
}

}  // namespace
