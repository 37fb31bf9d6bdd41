#pragma once

#include <vector>

namespace engine {

class Camera;
class Overlay;
class Renderable;
class SpriteMask;
class World;

// What a world draws: its enabled cameras, the renderables they see, the screen-space overlays and
// the sprite masks.
// Components add themselves when enabled and remove themselves when disabled; the draw pass reads
// the lists (in registration order) and sorts them.
class RenderRegistry {
 public:
  // The registry of a world, made on first use.
  static RenderRegistry& Of(World& world);
  // The registry of a world, or null when nothing of it ever registered.
  static RenderRegistry* Find(const World& world);

  void Add(Camera& camera);
  void Remove(Camera& camera);
  void Add(Renderable& renderable);
  void Remove(Renderable& renderable);
  void Add(Overlay& overlay);
  void Remove(Overlay& overlay);
  void Add(SpriteMask& mask);
  void Remove(SpriteMask& mask);

  const std::vector<Camera*>& Cameras() const { return _cameras; }
  const std::vector<Renderable*>& Renderables() const { return _renderables; }
  const std::vector<Overlay*>& Overlays() const { return _overlays; }
  const std::vector<SpriteMask*>& Masks() const { return _masks; }
  bool Empty() const { return _cameras.empty() && _renderables.empty() && _overlays.empty() && _masks.empty(); }

 private:
  std::vector<Camera*> _cameras;
  std::vector<Renderable*> _renderables;
  std::vector<Overlay*> _overlays;
  std::vector<SpriteMask*> _masks;
};

// One sequence shared by everything drawn, for the "creation order" tie-break of renderables and
// overlays: take a number when the drawing component is made.
long long NextCreationOrder();

}  // namespace engine
