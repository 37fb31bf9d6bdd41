// The graph's path search against the plain linear scan over all edges and against Boost Graph
// Library's dijkstra_shortest_paths over the same edge graph, stopped as soon as it takes the target
// (a visitor that throws, the library's way of ending a search early), on generated graphs of about
// 12 and 30 edges (the size of a level) and of 500 and 2,000 edges (connected jittered lattices).
// Each iteration runs one search of a fixed list of queries (from a unit to a place, with a few
// obstacles on the graph). The cost of the throw itself is measured too, so that the search can also
// be compared with Boost's search less its way of stopping.
#include <benchmark/benchmark.h>

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/dijkstra_shortest_paths.hpp>
#include <algorithm>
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
    for (int i = 0; i < std::max(1, edgeCount / 50); ++i) {
      scene.AddPoint(support::SpotNear(random, generated, 0.1f), 0.1f, true);
    }
    // A level has a few places and units; the large graphs get more.
    const size_t ends = edgeCount < 100 ? 4 : 16;
    std::vector<const IEdgePositionMap*> places;
    std::vector<const IEdgePositionMap*> units;
    while (places.size() < ends) {
      const auto& place = scene.AddPoint(support::SpotNear(random, generated, 0.1f), 0.2f)->AffectedEdges();
      if (place.KeyCount() > 0) places.push_back(&place);
    }
    for (size_t i = 0; i < ends; ++i) units.push_back(scene.AddAgent(support::SpotNear(random, generated, 0.3f)));
    for (size_t i = 0; i < units.size(); ++i) {
      for (size_t j = 0; j < (edgeCount < 100 ? places.size() : 1); ++j) {
        queries.push_back({units[i], places[(i * 7 + j) % places.size()]});
      }
    }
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
// by the length of the edge walked.
using BoostGraph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                         boost::property<boost::edge_weight_t, float>>;

BoostGraph MakeBoostGraph(const Fixture& fixture) {
  const auto& edges = fixture.scene.graph->Edges();
  BoostGraph graph(edges.size());
  for (size_t c = 0; c < edges.size(); ++c) {
    for (const int n : edges[c].RelatedEdges()) boost::add_edge(c, static_cast<size_t>(n), edges[c].Length(), graph);
  }
  return graph;
}

// A full single-source search from the unit's edge, the whole graph reached.
void BM_BoostDijkstra(benchmark::State& state) {
  Fixture& fixture = FixtureFor(static_cast<int>(state.range(0)));
  const BoostGraph graph = MakeBoostGraph(fixture);
  std::vector<float> distances(boost::num_vertices(graph));
  std::vector<BoostGraph::vertex_descriptor> predecessors(boost::num_vertices(graph));
  size_t next = 0;
  for (auto _ : state) {
    const Query& query = fixture.queries[next++ % fixture.queries.size()];
    const auto source = static_cast<BoostGraph::vertex_descriptor>(query.from->KeyAt(0));
    boost::dijkstra_shortest_paths(graph, source,
                                   boost::predecessor_map(predecessors.data()).distance_map(distances.data()));
    benchmark::DoNotOptimize(distances[static_cast<size_t>(query.to->KeyAt(0))]);
  }
}

// Thrown by the visitor when the search takes the target: its distance is final then.
struct TargetReached {};

class StopAtTarget : public boost::default_dijkstra_visitor {
 public:
  explicit StopAtTarget(BoostGraph::vertex_descriptor target) : _target(target) {}
  void examine_vertex(BoostGraph::vertex_descriptor vertex, const BoostGraph&) const {
    if (vertex == _target) throw TargetReached{};
  }

 private:
  BoostGraph::vertex_descriptor _target;
};

// The search from the unit's edge, ended when it takes the place's edge.
void BM_BoostDijkstraEarlyExit(benchmark::State& state) {
  Fixture& fixture = FixtureFor(static_cast<int>(state.range(0)));
  const BoostGraph graph = MakeBoostGraph(fixture);
  std::vector<float> distances(boost::num_vertices(graph));
  std::vector<BoostGraph::vertex_descriptor> predecessors(boost::num_vertices(graph));
  size_t next = 0;
  for (auto _ : state) {
    const Query& query = fixture.queries[next++ % fixture.queries.size()];
    const auto source = static_cast<BoostGraph::vertex_descriptor>(query.from->KeyAt(0));
    const auto target = static_cast<BoostGraph::vertex_descriptor>(query.to->KeyAt(0));
    try {
      boost::dijkstra_shortest_paths(
          graph, source,
          boost::predecessor_map(predecessors.data()).distance_map(distances.data()).visitor(StopAtTarget(target)));
    } catch (const TargetReached&) {
    }
    benchmark::DoNotOptimize(distances[target]);
  }
}

// What ending Boost's search costs by itself: one throw and catch of the visitor's exception.
void BM_ThrowAndCatch(benchmark::State& state) {
  int caught = 0;
  for (auto _ : state) {
    try {
      benchmark::DoNotOptimize(caught);
      throw TargetReached{};
    } catch (const TargetReached&) {
      ++caught;
    }
  }
  benchmark::DoNotOptimize(caught);
}

#define KESTRA_GRAPH_SIZES ->Arg(12)->Arg(30)->Arg(500)->Arg(2000)
BENCHMARK(BM_Search) KESTRA_GRAPH_SIZES;
BENCHMARK(BM_LinearScan) KESTRA_GRAPH_SIZES;
BENCHMARK(BM_BoostDijkstra) KESTRA_GRAPH_SIZES;
BENCHMARK(BM_BoostDijkstraEarlyExit) KESTRA_GRAPH_SIZES;
BENCHMARK(BM_ThrowAndCatch);

}  // namespace

int main(int argc, char** argv) {
  std::vector<bench::RatioReporter::Ratio> ratios;
  for (const char* n : {"12", "30", "500", "2000"}) {
    const std::string arg = std::string("/") + n;
    const std::string edges = std::string(n) + " edges";
    ratios.push_back({"search / linear scan, " + edges, "BM_Search" + arg, "BM_LinearScan" + arg});
    ratios.push_back({"search / Boost, stopped at target, " + edges, "BM_Search" + arg,
                      "BM_BoostDijkstraEarlyExit" + arg});
    ratios.push_back({"search / Boost stopped, less throw, " + edges, "BM_Search" + arg,
                      "BM_BoostDijkstraEarlyExit" + arg, "", "BM_ThrowAndCatch"});
    ratios.push_back({"search / Boost, whole graph, " + edges, "BM_Search" + arg, "BM_BoostDijkstra" + arg});
  }
  const int result = bench::RunWithRatios(argc, argv, std::move(ratios));
  Fixtures().clear();
  return result;
}
