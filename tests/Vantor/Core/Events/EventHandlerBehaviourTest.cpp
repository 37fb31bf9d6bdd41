/*
 * Checks the callbacks that an EventHandlerBehaviour runs when its object is destroyed: they run
 * in the order they were added, minus those removed by the id that AddClearListener returned.
 */
#include "Vantor/Core/Events/EventHandlerBehaviour.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/World.h"

namespace {

using Vantor::Core::Events::EventHandlerBehaviour;

TEST(EventHandlerBehaviourTest, StartsWithOneCallbackThatDoesNothing) {
  engine::World world;
  auto* handler = world.CreateObject("Handler")->AddComponent<EventHandlerBehaviour>();
  EXPECT_EQ(handler->ClearListenersCount(), 1);
}

TEST(EventHandlerBehaviourTest, CallsItsCallbacksInOrderWhenItsObjectIsDestroyed) {
  engine::World world;
  engine::SceneObject* object = world.CreateObject("Handler");
  auto* handler = object->AddComponent<EventHandlerBehaviour>();
  std::vector<std::string> calls;
  handler->AddClearListener([&] { calls.push_back("first"); });
  int removed = handler->AddClearListener([&] { calls.push_back("removed"); });
  handler->AddClearListener([&] {
    calls.push_back("last");
    // The list is already emptied when the callbacks run, so the count read here is 0.
    calls.push_back(std::to_string(handler->ClearListenersCount()));
  });
  handler->RemoveClearListener(removed);

  // Destroy only marks the object; the callbacks wait for the next Step.
  world.Destroy(object);
  EXPECT_TRUE(calls.empty());
  world.Step();

  EXPECT_EQ(calls, (std::vector<std::string>{"first", "last", "0"}));
}

}  // namespace
