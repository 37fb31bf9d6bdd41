#pragma once

namespace engine {
template <class T>
class TypeDescription;
}

namespace Vantor::Game::Resources {

class Resource;

// A resource with an amount: a level stock record, a producer's output, a runner's load.
class ResourceValue {
 public:
  ResourceValue() = default;
  ResourceValue(const Resources::Resource* resource, float count) : _resource(resource), _count(count) {}
  virtual ~ResourceValue() = default;
  ResourceValue(const ResourceValue&) = default;
  ResourceValue& operator=(const ResourceValue&) = default;
  ResourceValue(ResourceValue&&) = default;
  ResourceValue& operator=(ResourceValue&&) = default;

  // Authored fields: resource (required), count.
  static void Describe(engine::TypeDescription<ResourceValue>& d);

  const Resources::Resource* Resource() const { return _resource; }
  void SetResource(const Resources::Resource* resource) { _resource = resource; }
  float Count() const { return _count; }
  void SetCount(float count) { _count = count; }

 private:
  const Resources::Resource* _resource = nullptr;
  float _count = 0.0f;
};

}  // namespace Vantor::Game::Resources
