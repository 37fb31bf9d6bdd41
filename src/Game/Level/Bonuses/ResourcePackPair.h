#pragma once

namespace engine {
class Template;
template <class T>
class TypeDescription;
}  // namespace engine

namespace Level::Bonuses {

// A produced object and the richer one the lucky spawn puts in its place.
class ResourcePackPair {
 public:
  // Authored fields: normal, improved.
  static void Describe(engine::TypeDescription<ResourcePackPair>& d);

  const engine::Template* normal = nullptr;
  const engine::Template* improved = nullptr;
};

}  // namespace Level::Bonuses
