// The graph's path search (a priority queue) against the plain linear scan over all edges and
// against Boost Graph Library's dijkstra_shortest_paths over the same edge graph, on generated graphs
// of about 100, 500 and 2,000 edges (connected jittered lattices). Each iteration runs one search of a fixed list of queries
// (from a unit to a place, with a few obstacles on the graph).
#include <benchmark/benchmark.h>

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/dijkstra_shortest_paths.hpp>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "support/NavGraphGenerator.h"
#include "support/NavGraphLinearScan.h"
#include "support/NavGraphScene.h"

namespace {

using Vantor::Game::NavGraph::IEdgePositionMap;
using Vantor::Game::NavGraph::PathStack;

struct Query {
  const IEdgePositionMap* from;
  const IEdgePositionMap* to;
};

// One generated graph with units, places and obstacles on it, and the queries between them.
struct Fixture {
  explicit Fixture(int edgeCount) {
    std::mt19937 random(static_cast<unsigned>(edgeCount));
    generated = support::GenerateLattice(random, edgeCount);
    scene.SetGraph(generated.vertices, generated.edges);
    for (int i = 0; i < edgeCount / 50; ++i) scene.AddPoint(support::SpotNear(random, generated, 0.1f), 0.1f, true);
    std::vector<const IEdgePositionMap*> places;
    std::vector<const IEdgePositionMap*> units;
    while (places.size() < 16) {
      const auto& place = scene.AddPoint(support::SpotNear(random, generated, 0.1f), 0.2f)->AffectedEdges();
      if (place.KeyCount() > 0) places.push_back(&place);
    }
    for (int i = 0; i < 16; ++i) units.push_back(scene.AddAgent(support::SpotNear(random, generated, 0.3f)));
    for (size_t i = 0; i < units.size(); ++i) queries.push_back({units[i], places[(i * 7) % places.size()]});
    oracle = std::make_unique<support::NavGraphLinearScan>(*scene.graph);
  }

  support::GeneratedGraph generated;
  support::NavGraphScene scene;
  std::vector<Query> queries;
  std::unique_ptr<support::NavGraphLinearScan> oracle;
};

// Made on first use, cleared before main returns (their worlds go before the process's statics).
std::map<int, std::unique_ptr<Fixture>>& Fixtures() {
  static std::map<int, std::unique_ptr<Fixture>> fixtures;
  return fixtures;
}

Fixture& FixtureFor(int edgeCount) {
  auto& fixture = Fixtures()[edgeCount];
  if (!fixture) fixture = std::make_unique<Fixture>(edgeCount);
  return *fixture;
}

void BM_Search(benchmark::State& state) {
  Fixture& fixture = FixtureFor(static_cast<int>(state.range(0)));
  PathStack path;
  path.Reserve(fixture.generated.edges.size() + 2);
  size_t next = 0;
  for (auto _ : state) {
    const Query& query = fixture.queries[next++ % fixture.queries.size()];
    benchmark::DoNotOptimize(fixture.scene.graph->GetPath(*query.from, *query.to, &path));
  }
}

void BM_LinearScan(benchmark::State& state) {
  Fixture& fixture = FixtureFor(static_cast<int>(state.range(0)));
  PathStack path;
  path.Reserve(fixture.generated.edges.size() + 2);
  size_t next = 0;
  for (auto _ : state) {
    const Query& query = fixture.queries[next++ % fixture.queries.size()];
    benchmark::DoNotOptimize(fixture.oracle->GetPath(*query.from, *query.to, &path, false));
  }
}

// The same edge graph for Boost: a node per edge, an arc from each edge to each neighbour weighted
// by the length of the edge walked. A full single-source search from the unit's edge.
void BM_BoostDijkstra(benchmark::State& state) {
  using Graph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                      boost::property<boost::edge_weight_t, float>>;
  Fixture& fixture = FixtureFor(static_cast<int>(state.range(0)));
  const auto& edges = fixture.scene.graph->Edges();
  Graph graph(edges.size());
  for (size_t c = 0; c < edges.size(); ++c) {
    for (const int n : edges[c].RelatedEdges()) boost::add_edge(c, static_cast<size_t>(n), edges[c].Length(), graph);
  }
  std::vector<float> distances(edges.size());
  std::vector<Graph::vertex_descriptor> predecessors(edges.size());
  size_t next = 0;
  for (auto _ : state) {
    const Query& query = fixture.queries[next++ % fixture.queries.size()];
    const auto source = static_cast<Graph::vertex_descriptor>(query.from->KeyAt(0));
    boost::dijkstra_shortest_paths(graph, source,
                                   boost::predecessor_map(predecessors.data()).distance_map(distances.data()));
    benchmark::DoNotOptimize(distances[static_cast<size_t>(query.to->KeyAt(0))]);
  }
}

BENCHMARK(BM_Search)->Arg(100)->Arg(500)->Arg(2000);
BENCHMARK(BM_LinearScan)->Arg(100)->Arg(500)->Arg(2000);
BENCHMARK(BM_BoostDijkstra)->Arg(100)->Arg(500)->Arg(2000);

}  // namespace

int main(int argc, char** argv) {
  std::vector<bench::RatioReporter::Ratio> ratios;
  for (const char* n : {"100", "500", "2000"}) {
    const std::string arg = std::string("/") + n;
    ratios.push_back({std::string("search / linear scan, ") + n + " edges", "BM_Search" + arg, "BM_LinearScan" + arg});
    ratios.push_back({std::string("linear scan / search, ") + n + " edges", "BM_LinearScan" + arg, "BM_Search" + arg});
    ratios.push_back({std::string("search / Boost dijkstra, ") + n + " edges", "BM_Search" + arg,
                      "BM_BoostDijkstra" + arg});
  }
  const int result = bench::RunWithRatios(argc, argv, std::move(ratios));
  Fixtures().clear();
  return result;
}
