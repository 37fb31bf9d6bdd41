/*
 * Drives trigger handlers through the global EventManager and checks what they count, when they
 * complete and what they announce. A test takes a trigger from the JSON records, asks it for a
 * handler, starts it and dispatches LevelEvents by subtype; the handler answers with
 * TriggerHandlerEvents, which the fixture's log collects. Since the dispatcher is shared, started
 * handlers hear whatever is sent, and the announcements of one are told apart from those of others
 * by their target.
 */
#include "Vantor/Common/Triggers/TriggerHandler.h"

#include <gtest/gtest.h>

#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Common/Triggers/MultiTrigger.h"
#include "Vantor/Common/Triggers/MultiTriggerHandler.h"
#include "Vantor/Game/Level/LevelEvent.h"
#include "Vantor/Game/Level/LevelTrigger.h"
#include "support/level/LevelTestWorld.h"

namespace {

using Vantor::Common::Events::EventManager;
using Vantor::Common::Triggers::BaseTrigger;
using Vantor::Common::Triggers::ITriggerHandler;
using Vantor::Common::Triggers::TriggerHandlerEvent;
using Vantor::Common::Triggers::TriggerHandlerEventType;
using Vantor::Game::Level::LevelEvent;
using Vantor::Game::Level::LevelEventType;

// Multi triggers name their parts by record id, so "nested" holds "both" and "zero", and "both"
// holds "paused" and "started". Records without a neededCount complete on their first matching
// event.
const char* kTriggers = R"([
  {"id": "paused3", "type": "LevelTrigger", "eventType": "LevelPaused", "neededCount": 3},
  {"id": "paused", "type": "LevelTrigger", "eventType": "LevelPaused"},
  {"id": "started", "type": "LevelTrigger", "eventType": "LevelStarted"},
  {"id": "zero", "type": "LevelTrigger", "eventType": "LevelStarted", "neededCount": 0},
  {"id": "both", "type": "MultiTrigger", "triggers": ["paused", "started"]},
  {"id": "nested", "type": "MultiTrigger", "triggers": ["both", "zero"]}
])";

class TriggerHandlerTest : public ::testing::Test {
 protected:
  TriggerHandlerTest() : level(Content(), false) {}
  static leveltest::LevelContent Content() {
    leveltest::LevelContent content;
    content.assets = kTriggers;
    return content;
  }
  std::unique_ptr<ITriggerHandler> Handler(const std::string& id) {
    return level.Asset<BaseTrigger>(id)->GetHandler();
  }
  void Send(LevelEventType type) { EventManager::Instance()->DispatchEvent(LevelEvent(type)); }
  // What the handler said about itself, in order: "U" for an update, "C" for completion.
  std::string Said(const ITriggerHandler* handler) const {
    // targets and the log's subtypes are read by the same index, so the two must grow and be
    // cleared together. Entries whose target is another handler are skipped.
    std::string said;
    for (size_t i = 0; i < log.lines.size(); ++i) {
      if (targets[i] == handler) said += log.subtypes[i] == TriggerHandlerEventType::TriggerHandlerComplete ? "C" : "U";
    }
    return said;
  }

  leveltest::LevelTestWorld level;
  // Declared before the log because the log's callback appends to it, so it is constructed first
  // and destroyed last.
  std::vector<const ITriggerHandler*> targets;
  leveltest::EventLog<TriggerHandlerEvent> log{[this](const TriggerHandlerEvent& e) {
    targets.push_back(e.Target());
    return std::string();
  }};
};

TEST_F(TriggerHandlerTest, CountsUpdateUpdateCompleteAndNothingAfter) {
  auto handler = Handler("paused3");
  handler->Start();
  // Four events against a needed count of 3: the first two give U, the third gives C without a U
  // before it, and the fourth finds the handler finished, so the count stays 3.
  for (int i = 0; i < 4; ++i) Send(LevelEventType::LevelPaused);
  EXPECT_EQ(Said(handler.get()), "UUC");
  EXPECT_TRUE(handler->IsComplete());
  EXPECT_EQ(handler->CurrentCount(), 3);
}

TEST_F(TriggerHandlerTest, AnotherSubtypeDoesNotCount) {
  auto handler = Handler("paused3");
  handler->Start();
  Send(LevelEventType::LevelUnpaused);
  EXPECT_EQ(handler->CurrentCount(), 0);
  EXPECT_EQ(Said(handler.get()), "");
}

TEST_F(TriggerHandlerTest, StartingTwiceRegistersOnceAndRestartsFromZero) {
  auto handler = Handler("paused3");
  handler->Start();
  Send(LevelEventType::LevelPaused);
  handler->Start();
  // One event after the restart must give 1. A count that was kept would give 2, and so would a
  // second registration.
  Send(LevelEventType::LevelPaused);
  EXPECT_EQ(handler->CurrentCount(), 1);
}

TEST_F(TriggerHandlerTest, StoppingKeepsTheCountAndStopsListening) {
  auto handler = Handler("paused3");
  handler->Start();
  Send(LevelEventType::LevelPaused);
  handler->Stop();
  Send(LevelEventType::LevelPaused);
  EXPECT_EQ(handler->CurrentCount(), 1);
  EXPECT_FALSE(handler->IsComplete());
}

TEST_F(TriggerHandlerTest, ANeededCountOfZeroCompletesOnTheFirstEvent) {
  auto handler = Handler("zero");
  handler->Start();
  EXPECT_FALSE(handler->IsComplete());
  Send(LevelEventType::LevelStarted);
  EXPECT_EQ(Said(handler.get()), "C");
}

TEST_F(TriggerHandlerTest, AMultiTriggerCompletesWithItsLastPartInEitherOrder) {
  for (bool pausedFirst : {true, false}) {
    auto handler = Handler("both");
    handler->Start();
    Send(pausedFirst ? LevelEventType::LevelPaused : LevelEventType::LevelStarted);
    EXPECT_FALSE(handler->IsComplete());
    Send(pausedFirst ? LevelEventType::LevelStarted : LevelEventType::LevelPaused);
    EXPECT_TRUE(handler->IsComplete()) << pausedFirst;
    EXPECT_EQ(Said(handler.get()), "C");
    // The handler dies with this pass and the next one may get the same address, so old entries
    // could be taken for its own if they stayed.
    log.Clear();
    targets.clear();
  }
}

TEST_F(TriggerHandlerTest, ARestartedMultiTriggerDoesNotTrustItsPartsLastRun) {
  auto handler = Handler("both");
  handler->Start();
  Send(LevelEventType::LevelPaused);
  Send(LevelEventType::LevelStarted);
  ASSERT_TRUE(handler->IsComplete());
  handler->Start();
  EXPECT_FALSE(handler->IsComplete());
  // Only "started" has run again here; if the earlier completion of "paused" still counted, this
  // event would already complete the whole.
  Send(LevelEventType::LevelStarted);
  EXPECT_FALSE(handler->IsComplete());
  Send(LevelEventType::LevelPaused);
  EXPECT_TRUE(handler->IsComplete());
}

TEST_F(TriggerHandlerTest, MultiTriggersNest) {
  auto handler = Handler("nested");
  handler->Start();
  Send(LevelEventType::LevelStarted);  // completes "zero" and half of "both"
  EXPECT_FALSE(handler->IsComplete());
  Send(LevelEventType::LevelPaused);
  EXPECT_TRUE(handler->IsComplete());
}

TEST_F(TriggerHandlerTest, EveryCallMakesAFreshHandler) {
  auto first = Handler("paused");
  auto second = Handler("paused");
  first->Start();
  second->Start();
  Send(LevelEventType::LevelPaused);
  EXPECT_TRUE(first->IsComplete());
  EXPECT_TRUE(second->IsComplete());
  EXPECT_NE(first.get(), second.get());
}

}  // namespace
