// A graph as content: vertices and edges, with lengths and neighbour lists computed when left out
// and checked when given; points with centre, radius and obstacle flag.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Vantor/Game/NavGraph/NavGraph.h"
#include "Vantor/Game/NavGraph/NavGraphPoint.h"
#include "engine/World.h"
#include "engine/content/ContentDatabase.h"
#include "engine/content/ContentSceneLoader.h"
#include "engine/content/ValidateContent.h"
#include "support/TempFolder.h"

namespace {

using ::testing::HasSubstr;
using Vantor::Game::NavGraph::NavGraph;
using Vantor::Game::NavGraph::NavGraphPoint;

// A content folder with one scene "S" holding a graph with the given edges and a point.
std::filesystem::path WriteContent(const testsupport::TempFolder& folder, const std::string& edges) {
  // The edges text is spliced unparsed into the scene, so it must be a complete JSON array. The
  // four vertices form a 3 by 4 rectangle, which gives whole-number lengths: sides of 3 and 4, and
  // a diagonal of 5.
  const auto root = folder.Path() / "content";
  std::filesystem::create_directories(root / "scenes");
  // Each stream is a temporary that closes at the end of its statement, so both files are complete
  // on disk before the path is returned.
  std::ofstream(root / "project.json") << R"({"scenes": [{"name": "S", "file": "scenes/S.json"}]})";
  std::ofstream(root / "scenes/S.json") << R"({"objects": [
    {"id": "graph", "components": [{"type": "NavGraph",
      "vertices": [[0, 0], [3, 0], [3, 4], [0, 4]],
      "edges": )" + edges + R"(}]},
    {"id": "spot", "position": [3, 2], "components": [{"type": "NavGraphPoint", "center": [0, 1], "radius": 0.5,
      "obstacle": true}]}
  ]})";
  return root;
}

// Turns the messages into one text: an empty list becomes "", so a failed comparison prints the
// messages themselves, and a single substring search covers all of them.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\n";
  return text;
}

TEST(NavGraphContentTest, LengthsAndNeighboursLeftOutAreComputed) {
  testsupport::TempFolder folder;
  // Three sides of the rectangle and the diagonal from vertex 0 to vertex 2, with neither length
  // nor relatedEdges given.
  const auto root = WriteContent(folder, R"([{"vertex1": 0, "vertex2": 1}, {"vertex1": 1, "vertex2": 2},
                                            {"vertex1": 2, "vertex2": 3}, {"vertex1": 0, "vertex2": 2}])");
  EXPECT_EQ(Joined(engine::ValidateContent(root)), "");

  engine::ContentDatabase database;
  ASSERT_TRUE(database.Load(root));
  engine::ContentSceneLoader loader(database);
  engine::World world;
  // The world finds scenes through this loader, which in turn reads from the database. Both are
  // declared before the world and so outlive it.
  world.SetSceneLoader(&loader);
  ASSERT_TRUE(world.LoadSceneNow("S"));
  NavGraph* graph = NavGraph::Instance();
  ASSERT_EQ(graph->EdgeCount(), 4);
  EXPECT_EQ(graph->Edges()[0].Length(), 3.0f);
  // The diagonal from (0, 0) to (3, 4): the root of 9 + 16.
  EXPECT_EQ(graph->Edges()[3].Length(), 5.0f);
  // Neighbours are edges sharing a vertex, listed in ascending order without the edge itself. Edge
  // 0 meets edge 1 at vertex 1 and edge 3 at vertex 0.
  EXPECT_EQ(graph->Edges()[0].RelatedEdges(), (std::vector<int>{1, 3}));
  EXPECT_EQ(graph->Edges()[2].RelatedEdges(), (std::vector<int>{1, 3}));
  // The diagonal ends at vertices 0 and 2, and each of the other three edges has one of them.
  EXPECT_EQ(graph->Edges()[3].RelatedEdges(), (std::vector<int>{0, 1, 2}));

  // The point: centre (3, 3), radius 0.5, an obstacle on edge 1 from 0.625 to 0.875.
  auto* point = world.FindObjectOfType<NavGraphPoint>();
  ASSERT_NE(point, nullptr);
  EXPECT_TRUE(point->Obstacle());
  EXPECT_EQ(point->Radius(), 0.5f);
  // The object's position (3, 2) plus the centre offset (0, 1) gives (3, 3). Edge 1 runs up from
  // (3, 0) to (3, 4), so the circle cuts it at y 2.5 and 3.5, which are 2.5 / 4 and 3.5 / 4 of its
  // length.
  EXPECT_EQ(graph->Edges()[1].Obstacles(), (std::vector<float>{0.625f, 0.875f}));
  world.Shutdown();
}

TEST(NavGraphContentTest, GivenLengthsAndNeighbourListsThatAreRightAreKept) {
  testsupport::TempFolder folder;
  // The second length is deliberately not exactly 4. Floats near 4 lie about 0.0000005 apart, so
  // 4.0000001 rounds to 4 and must not be reported as a mismatch.
  const auto root = WriteContent(folder, R"([{"vertex1": 0, "vertex2": 1, "length": 3, "relatedEdges": [1]},
                                            {"vertex1": 1, "vertex2": 2, "length": 4.0000001, "relatedEdges": [0]}])");
  EXPECT_EQ(Joined(engine::ValidateContent(root)), "");
}

// Each case plants one mistake and expects its message, prefixed by the JSON path of the offending
// object, component and edge. Where a single field is at fault the path goes down to that field,
// or to the entry within relatedEdges.
TEST(NavGraphContentTest, EachMistakeInAGraphIsReportedWithItsPlace) {
  struct Case {
    const char* name;
    const char* edges;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"a length that is not the distance", R"([{"vertex1": 0, "vertex2": 1, "length": 2.5}])",
       "#/objects/0/components/0/edges/0/length: the length 2.5 is not the distance between the vertices (3)"},
      {"a neighbour list missing an edge that shares a vertex",
       R"([{"vertex1": 0, "vertex2": 1, "relatedEdges": []}, {"vertex1": 1, "vertex2": 2}])",
       "#/objects/0/components/0/edges/0/relatedEdges: misses edge 1, which shares vertex 1 with this edge"},
      {"a neighbour that does not exist",
       R"([{"vertex1": 0, "vertex2": 1, "relatedEdges": [1, 7]}, {"vertex1": 1, "vertex2": 2}])",
       "#/objects/0/components/0/edges/0/relatedEdges/1: no edge 7 (the graph has 2 edges)"},
      {"an edge listing itself", R"([{"vertex1": 0, "vertex2": 1, "relatedEdges": [0]}])",
       "#/objects/0/components/0/edges/0/relatedEdges/0: the edge lists itself as its neighbour"},
      {"a vertex that does not exist", R"([{"vertex1": 0, "vertex2": 9}])",
       "#/objects/0/components/0/edges/0/vertex2: no vertex 9 (the graph has 4 vertices)"},
      {"a degenerate edge", R"([{"vertex1": 2, "vertex2": 2}])",
       "#/objects/0/components/0/edges/0: the edge's vertices 2 and 2 are at the same place; an edge needs a length"},
      {"a missing vertex field", R"([{"vertex1": 2}])", "#/objects/0/components/0/edges/0: missing field \"vertex2\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder for each case, so no file from the previous one can influence the validation.
    testsupport::TempFolder folder;
    const auto root = WriteContent(folder, c.edges);
    // Looks for the expected message anywhere in the text, so further messages about the same edge
    // would not fail the case. A failed expectation does not end the loop, and the trace above
    // names the case it belongs to.
    EXPECT_THAT(Joined(engine::ValidateContent(root)), HasSubstr(c.expected));
  }
}

}  // namespace
