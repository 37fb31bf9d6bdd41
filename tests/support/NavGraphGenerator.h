#pragma once

// Random navigation graphs for the differential test and the benchmark: vertices on a coarse grid
// (many equal lengths, so many equal-cost routes) or scattered, edges joining near vertices (parallel
// edges included), neighbour lists listing every edge that shares a vertex in a shuffled order with
// an occasional entry that shares none, and now and then a degenerate edge.

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>
#include <vector>

#include "Vantor/Game/NavGraph/NavGraph.h"
#include "engine/Vector2.h"

namespace support {

struct GeneratedGraph {
  std::vector<engine::Vector2> vertices;
  std::vector<Vantor::Game::NavGraph::NavGraph::Edge> edges;
};

struct GraphShape {
  int vertexCount = 20;
  int edgeCount = 30;
  bool grid = true;             // integer coordinates: equal lengths everywhere
  float degenerateChance = 0;   // an edge between two vertices at one place
  float strayNeighbourChance = 0;  // a neighbour entry that shares no vertex
  bool shuffleNeighbours = true;
};

inline GeneratedGraph GenerateGraph(std::mt19937& random, const GraphShape& shape) {
  GeneratedGraph graph;
  const int vertexCount = std::max(2, shape.vertexCount);
  const float side = std::ceil(std::sqrt(static_cast<float>(vertexCount))) + 1.0f;
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  std::uniform_int_distribution<int> cell(0, static_cast<int>(side));
  for (int i = 0; i < vertexCount; ++i) {
    if (shape.grid) {
      graph.vertices.push_back({static_cast<float>(cell(random)), static_cast<float>(cell(random))});
    } else {
      graph.vertices.push_back({unit(random) * side, unit(random) * side});
    }
  }

  // Edges join a vertex to one of its nearest others, so the graph is mostly connected and local.
  std::uniform_int_distribution<int> anyVertex(0, vertexCount - 1);
  std::vector<std::pair<int, int>> pairs;
  for (int e = 0; e < shape.edgeCount; ++e) {
    const int a = anyVertex(random);
    int b = a;
    if (unit(random) >= shape.degenerateChance) {
      std::vector<std::pair<float, int>> near;
      for (int v = 0; v < vertexCount; ++v) {
        if (v == a || graph.vertices[v] == graph.vertices[a]) continue;
        near.push_back({engine::Vector2::Distance(graph.vertices[a], graph.vertices[v]), v});
      }
      if (near.empty()) continue;
      std::sort(near.begin(), near.end());
      std::uniform_int_distribution<int> pick(0, std::min(3, static_cast<int>(near.size()) - 1));
      b = near[pick(random)].second;
    }
    pairs.push_back(unit(random) < 0.5f ? std::pair{a, b} : std::pair{b, a});
  }

  const int edgeCount = static_cast<int>(pairs.size());
  std::uniform_int_distribution<int> anyEdge(0, std::max(0, edgeCount - 1));
  for (int e = 0; e < edgeCount; ++e) {
    std::vector<int> related;
    for (int o = 0; o < edgeCount; ++o) {
      if (o == e) continue;
      const auto [a1, b1] = pairs[e];
      const auto [a2, b2] = pairs[o];
      if (a1 == a2 || a1 == b2 || b1 == a2 || b1 == b2) related.push_back(o);
    }
    if (shape.shuffleNeighbours) std::shuffle(related.begin(), related.end(), random);
    if (edgeCount > 1 && unit(random) < shape.strayNeighbourChance) {
      related.insert(related.begin() + static_cast<long>(related.empty() ? 0 : random() % related.size()),
                     anyEdge(random));
    }
    const engine::Vector2 a = graph.vertices[pairs[e].first];
    const engine::Vector2 b = graph.vertices[pairs[e].second];
    graph.edges.emplace_back(pairs[e].first, pairs[e].second, engine::Vector2::Distance(a, b), std::move(related));
  }
  return graph;
}

// A connected lattice of about `edgeCount` edges: a jittered grid whose vertices join their right
// and upper neighbours.
inline GeneratedGraph GenerateLattice(std::mt19937& random, int edgeCount) {
  GeneratedGraph graph;
  const int side = std::max(2, static_cast<int>(std::sqrt(static_cast<float>(edgeCount) / 2.0f)) + 1);
  std::uniform_real_distribution<float> jitter(-0.3f, 0.3f);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      graph.vertices.push_back({static_cast<float>(x) + jitter(random), static_cast<float>(y) + jitter(random)});
    }
  }
  std::vector<std::pair<int, int>> pairs;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const int v = y * side + x;
      if (x + 1 < side) pairs.push_back({v, v + 1});
      if (y + 1 < side) pairs.push_back({v, v + side});
    }
  }
  // Neighbour lists through the vertices' edge lists.
  std::vector<std::vector<int>> atVertex(graph.vertices.size());
  for (size_t e = 0; e < pairs.size(); ++e) {
    atVertex[static_cast<size_t>(pairs[e].first)].push_back(static_cast<int>(e));
    atVertex[static_cast<size_t>(pairs[e].second)].push_back(static_cast<int>(e));
  }
  for (size_t e = 0; e < pairs.size(); ++e) {
    std::vector<int> related;
    for (const int v : {pairs[e].first, pairs[e].second}) {
      for (const int o : atVertex[static_cast<size_t>(v)]) {
        if (o != static_cast<int>(e)) related.push_back(o);
      }
    }
    const engine::Vector2 a = graph.vertices[static_cast<size_t>(pairs[e].first)];
    const engine::Vector2 b = graph.vertices[static_cast<size_t>(pairs[e].second)];
    graph.edges.emplace_back(pairs[e].first, pairs[e].second, engine::Vector2::Distance(a, b), std::move(related));
  }
  return graph;
}

// A spot near the graph: on a random edge, pushed off it by up to `offset`.
inline engine::Vector2 SpotNear(std::mt19937& random, const GeneratedGraph& graph, float offset) {
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  if (graph.edges.empty()) return {unit(random), unit(random)};
  std::uniform_int_distribution<int> anyEdge(0, static_cast<int>(graph.edges.size()) - 1);
  const auto& edge = graph.edges[anyEdge(random)];
  const engine::Vector2 a = graph.vertices[edge.Vertex1()];
  const engine::Vector2 b = graph.vertices[edge.Vertex2()];
  const engine::Vector2 on = a + (b - a) * unit(random);
  return on + engine::Vector2{(unit(random) * 2.0f - 1.0f) * offset, (unit(random) * 2.0f - 1.0f) * offset};
}

}  // namespace support
