#include "engine/render/RenderRegistry.h"

#include <algorithm>
#include <map>
#include <memory>

#include "engine/World.h"

namespace engine {
namespace {
// Keyed by the world's serial, which no later world reuses even at the same address. Registries
// that have emptied out (their world is gone or has nothing to draw) are dropped on the next lookup.
std::map<long long, std::unique_ptr<RenderRegistry>>& Registries() {
  static std::map<long long, std::unique_ptr<RenderRegistry>> registries;
  return registries;
}

template <class T>
void AddOnce(std::vector<T*>& list, T& item) {
  if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}
}  // namespace

RenderRegistry& RenderRegistry::Of(World& world) {
  auto& registries = Registries();
  std::erase_if(registries, [&](const auto& entry) { return entry.first != world.Serial() && entry.second->Empty(); });
  auto& slot = registries[world.Serial()];
  if (!slot) slot = std::make_unique<RenderRegistry>();
  return *slot;
}

RenderRegistry* RenderRegistry::Find(const World& world) {
  auto& registries = Registries();
  auto it = registries.find(world.Serial());
  return it == registries.end() ? nullptr : it->second.get();
}

void RenderRegistry::Add(Camera& camera) { AddOnce(_cameras, camera); }
void RenderRegistry::Remove(Camera& camera) { std::erase(_cameras, &camera); }
void RenderRegistry::Add(Renderable& renderable) { AddOnce(_renderables, renderable); }
void RenderRegistry::Remove(Renderable& renderable) { std::erase(_renderables, &renderable); }
void RenderRegistry::Add(Overlay& overlay) { AddOnce(_overlays, overlay); }
void RenderRegistry::Remove(Overlay& overlay) { std::erase(_overlays, &overlay); }
void RenderRegistry::Add(SpriteMask& mask) { AddOnce(_masks, mask); }
void RenderRegistry::Remove(SpriteMask& mask) { std::erase(_masks, &mask); }

long long NextCreationOrder() {
  static long long next = 0;
  return next++;
}

}  // namespace engine
