#include "Vantor/Common/Events/EventSubscription.h"

#include <gtest/gtest.h>

#include "Vantor/Game/Level/LevelEvent.h"
#include "engine/World.h"

namespace {

using Vantor::Common::Events::EventManager;
using Vantor::Common::Events::EventSubscription;
using Vantor::Game::Level::LevelEvent;
using Vantor::Game::Level::LevelEventType;

struct SubscriptionProbe {
  int heard = 0;
  void OnLevelEvent(const LevelEvent&) { ++heard; }
};

// A component reaches its start and its end more than once (enabled again, destroyed after being
// disabled): the subscription registers once and is given back once, whatever the order.
TEST(EventSubscriptionTest, ListeningTwiceRegistersOnceAndStoppingTwiceRemovesOnce) {
  engine::World world;
  EventManager& bus = *EventManager::Instance();
  SubscriptionProbe probe;
  SubscriptionProbe other;
  EventSubscription<LevelEvent> subscription;
  EventSubscription<LevelEvent> others;
  others.Listen(&other, &SubscriptionProbe::OnLevelEvent);
  subscription.Listen(&probe, &SubscriptionProbe::OnLevelEvent);
  subscription.Listen(&probe, &SubscriptionProbe::OnLevelEvent);
  EXPECT_TRUE(subscription.Listening());
  bus.DispatchEvent(LevelEvent(LevelEventType::LevelStarted));
  EXPECT_EQ(probe.heard, 1);

  subscription.Stop();
  subscription.Stop();
  EXPECT_FALSE(subscription.Listening());
  bus.DispatchEvent(LevelEvent(LevelEventType::LevelStarted));
  EXPECT_EQ(probe.heard, 1);
  EXPECT_EQ(other.heard, 2) << "another receiver's registration stays";

  // Listening again after a stop registers anew.
  subscription.Listen(&probe, &SubscriptionProbe::OnLevelEvent);
  bus.DispatchEvent(LevelEvent(LevelEventType::LevelStarted));
  EXPECT_EQ(probe.heard, 2);
  subscription.Stop();
  others.Stop();
}

}  // namespace
