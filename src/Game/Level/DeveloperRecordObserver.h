#pragma once

#include "engine/Behaviour.h"
#include "engine/content/TypeDescription.h"

namespace Level {

// Tells whether the run beat the developer's record time.
class DeveloperRecordObserver : public engine::Behaviour {
 public:
  static void Describe(engine::TypeDescription<DeveloperRecordObserver>&) {}
  // True when the level's current time is strictly below its developer's time.
  bool BrokeRecord() const;
};

}  // namespace Level
