#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "engine/content/Asset.h"
#include "engine/content/Template.h"
#include "engine/content/TypeDescription.h"
#include "engine/physics/BoxCollider2D.h"

// Types registered for the content tests only (ContentTestTypes.cpp).
namespace contenttest {

template <class T>
using Description = engine::TypeDescription<T>;

enum class ProbeMode { Idle = 0, Working = 2, Done = 5 };

class ProbeResource : public engine::Asset {
 public:
  static void Describe(Description<ProbeResource>& d);
  int limit = 0;
};

// A base asset type, for references of a base type to an asset of a derived one.
class ProbeTrigger : public engine::Asset {
 public:
  static void Describe(Description<ProbeTrigger>& d);
  virtual ~ProbeTrigger() = default;
  virtual int Needed() const = 0;
  std::string label;
};

class ProbeCountTrigger : public ProbeTrigger {
 public:
  static void Describe(Description<ProbeCountTrigger>& d);
  int Needed() const override { return count; }
  int count = 0;
};

struct ProbeCost {
  static void Describe(Description<ProbeCost>& d);
  const ProbeResource* resource = nullptr;
  int amount = 0;
};

class ProbeTask : public engine::Asset {
 public:
  static void Describe(Description<ProbeTask>& d);
  const ProbeResource* resource = nullptr;
  const ProbeTrigger* trigger = nullptr;
  std::vector<ProbeCost> costs;
  float time = 1.0f;
};

// An abstract component type: known to content, never created by it.
class ProbeShape : public engine::Behaviour {
 public:
  virtual float Area() const = 0;
};

// A behaviour with a field of every kind. OnCreated notes what its references held then.
class ContentProbe : public engine::Behaviour {
 public:
  static void Describe(Description<ContentProbe>& d);

  void OnCreated() override {
    ++createdCount;
    targetSetWhenCreated = static_cast<bool>(target);
    partnerSetWhenCreated = static_cast<bool>(partner);
  }

  int count = 0;
  float speed = 1.0f;
  double ratio = 0.0;
  std::string title = "untitled";
  bool flag = false;
  ProbeMode mode = ProbeMode::Idle;
  engine::Vector2 offset;
  engine::Vector3 point;
  engine::Color tint;
  std::vector<int> numbers;
  std::vector<ProbeCost> costs;
  engine::Ref<engine::SceneObject> target;
  engine::Ref<engine::BoxCollider2D> body;
  engine::Ref<ContentProbe> partner;
  std::vector<engine::Ref<engine::SceneObject>> waypoints;
  const ProbeTask* task = nullptr;
  const engine::Template* spawn = nullptr;

  // Run-time state: not described, so never read or copied.
  int createdCount = 0;
  bool targetSetWhenCreated = false;
  bool partnerSetWhenCreated = false;
};

}  // namespace contenttest
