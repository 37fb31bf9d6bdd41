/*
 * Builds a small world in code for navigation tests. Vertices and edges go through SetGraph into a
 * single graph component, and points and agents are then placed as objects of their own in the
 * same world. Edges can be passed ready-made or as index pairs, which EdgesFor turns into full
 * edges first. The helpers return raw pointers to components that live on the world's objects, so
 * use them only while the scene exists.
 */
#pragma once

// A world holding one navigation graph, with helpers to place points and agents on it.

#include <string>
#include <utility>
#include <vector>

#include "Vantor/Game/NavGraph/NavGraph.h"
#include "Vantor/Game/NavGraph/NavGraphAgent.h"
#include "Vantor/Game/NavGraph/NavGraphPoint.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace support {

class NavGraphScene {
 public:
  using NavGraph = Vantor::Game::NavGraph::NavGraph;
  using Edge = NavGraph::Edge;
  using NavGraphPoint = Vantor::Game::NavGraph::NavGraphPoint;
  using NavGraphAgent = Vantor::Game::NavGraph::NavGraphAgent;

  NavGraphScene() = default;
  NavGraphScene(std::vector<engine::Vector2> vertices, std::vector<Edge> edges) {
    SetGraph(std::move(vertices), std::move(edges));
  }

  // Edges given as vertex pairs; lengths and neighbour lists computed.
  static std::vector<Edge> EdgesFor(const std::vector<engine::Vector2>& vertices,
                                    const std::vector<std::pair<int, int>>& pairs) {
    // Each pair must hold valid indices into vertices, as nothing checks them here. With vertices
    // (0,0), (3,0), (3,4) and pairs {0,1}, {1,2}, edge 0 gets length 3 and neighbour list {1},
    // edge 1 gets length 4 and list {0}.
    std::vector<Edge> edges;
    for (size_t e = 0; e < pairs.size(); ++e) {
      std::vector<int> related;
      for (size_t o = 0; o < pairs.size(); ++o) {
        const auto [a1, b1] = pairs[e];
        const auto [a2, b2] = pairs[o];
        // Edges are neighbours when they share an endpoint, whichever way round either was
        // written. Only the index excludes an edge from its own list, so two identical pairs list
        // each other.
        if (o != e && (a1 == a2 || a1 == b2 || b1 == a2 || b1 == b2)) related.push_back(static_cast<int>(o));
      }
      edges.emplace_back(pairs[e].first, pairs[e].second,
                         engine::Vector2::Distance(vertices[pairs[e].first], vertices[pairs[e].second]),
                         std::move(related));
    }
    return edges;
  }

  void SetGraph(std::vector<engine::Vector2> vertices, std::vector<Edge> edges) {
    // The graph object is created on the first call only; later calls replace the data on the same
    // component, so pointers to it stay usable.
    if (!graph) graph = world.CreateObject("NavGraph")->AddComponent<NavGraph>();
    graph->SetGraph(std::move(vertices), std::move(edges));
  }
  void SetGraph(std::vector<engine::Vector2> vertices, const std::vector<std::pair<int, int>>& pairs) {
    // The edges must be computed before the vertices are moved away, since EdgesFor measures
    // lengths from them.
    std::vector<Edge> edges = EdgesFor(vertices, pairs);
    SetGraph(std::move(vertices), std::move(edges));
  }

  NavGraphPoint* AddPoint(engine::Vector2 position, float radius, bool obstacle = false,
                          const std::string& name = "Point") {
    engine::SceneObject* object = world.CreateObject(name);
    // The scope lasts until the return, so position, component and settings are all applied inside
    // it.
    engine::World::BuildScope scope(world);
    object->GetTransform().SetPosition({position.x, position.y, 0.0f});
    auto* point = object->AddComponent<NavGraphPoint>();
    point->SetRadius(radius);
    point->SetObstacle(obstacle);
    return point;
  }

  NavGraphAgent* AddAgent(engine::Vector2 position, float speed = 1.0f, const std::string& name = "Agent") {
    engine::SceneObject* object = world.CreateObject(name);
    engine::World::BuildScope scope(world);
    object->GetTransform().SetPosition({position.x, position.y, 0.0f});
    auto* agent = object->AddComponent<NavGraphAgent>();
    agent->SetSpeed(speed);
    return agent;
  }

  static engine::Vector2 PositionOf(const engine::Component& component) {
    const engine::Vector3 p = component.GetTransform().Position();
    return {p.x, p.y};
  }

  engine::World world;
  // Null until the first SetGraph; a default-constructed scene has no graph.
  NavGraph* graph = nullptr;
};

}  // namespace support
