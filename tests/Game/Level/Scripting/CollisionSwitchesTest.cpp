// The switches worked by what walks into a zone: the heroine's point, the bull's stone, the dark
// blocker, wading and the heroine hidden in the reeds. Objects are moved into and out of trigger
// zones between frames; contacts are found at each fixed step of the game clock.
#include <gtest/gtest.h>

#include <string>

#include "Game/Level/Scripting/TavessaPoint.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "support/level/LevelTestWorld.h"

namespace {

const char* kCollisionAssets = R"([
  {"id": "levels/T", "type": "TestLevelConfig"},
  {"id": "animators/Wader", "type": "AnimatorController", "parameters": [{"name": "Water", "type": "Bool"}],
   "layers": [{"name": "Base", "defaultState": "Idle", "states": [{"name": "Idle", "length": 1, "loop": true}]}]}
])";

const char* kCollisionStates = R"("states": [{"name": "Idle"}, {"name": "Final"}, {"name": "Open"}, {"name": "Greeting"}])";

class CollisionSwitchesTest : public ::testing::Test {
 protected:
  void TearDown() override { engine::Time::SetTimeScale(1.0f); }  // the clock is shared by every test
  // A zone is a trigger box of 1 × 1 around its position; a mover a small trigger circle.
  static std::string Zone(const std::string& name, const std::string& tag, float x, const std::string& components = "") {
    const std::string tagged = tag.empty() ? std::string() : R"(, "tag": ")" + tag + "\"";
    return R"(, {"name": ")" + name + "\"" + tagged + R"(, "position": [)" + std::to_string(x) +
           R"(, 0], "components": [{"type": "BoxCollider2D", "size": [1, 1], "isTrigger": true})" + components + "]}";
  }
  void Build(const std::string& objects) {
    leveltest::LevelContent content;
    content.assets = kCollisionAssets;
    content.tags = R"(["Bull", "Light", "Water", "Invisibility"])";
    content.objects = R"([{"name": "Level", "components": [{"type": "Level", "levelConfig": "levels/T"}]})" + objects + "]";
    world = std::make_unique<leveltest::LevelTestWorld>(content);
    world->Frames(1);
  }
  void MoveTo(const std::string& name, float x) {
    world->Object(name)->GetTransform().SetPosition({x, 0.0f, 0.0f});
    world->Frames(2);  // two frames hold at least one fixed step, where contacts are found
  }
  std::string State(const std::string& name) const { return world->LevelObjectNamed(name)->CurrentStateName(); }

  std::unique_ptr<leveltest::LevelTestWorld> world;
};

TEST_F(CollisionSwitchesTest, StonesAndBlockersTurnOnlyForWhatCarriesTheirTag) {
  const struct {
    const char* switchComponent;
    const char* moverTag;
    const char* expected;
  } cases[] = {{R"({"type": "BullStone"})", "Bull", "Final"},
               {R"({"type": "BullStone"})", "Light", "Idle"},
               {R"({"type": "DarkBlocker", "UnBlockedState": "Open"})", "Light", "Open"},
               {R"({"type": "DarkBlocker", "UnBlockedState": "Open"})", "Water", "Idle"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.switchComponent) + " " + c.moverTag);
    Build(Zone("Stone", "", 5, std::string(R"(, {"type": "LevelObject", "currentStateName": "Idle", )") + kCollisionStates + "}, " +
                                   c.switchComponent) +
          R"(, {"name": "Mover", "tag": ")" + c.moverTag + R"(", "position": [0, 0], "components": [{"type": "CircleCollider2D", "radius": 0.2}]})");
    EXPECT_EQ(State("Stone"), "Idle");
    MoveTo("Mover", 5);
    EXPECT_EQ(State("Stone"), c.expected);
  }
}

TEST_F(CollisionSwitchesTest, TheHeronGreetsTavessaAfterItsPauseOfRealTimeOnceAndNoOneElse) {
  Build(R"(, {"id": "heron", "name": "Heron", "components": [{"type": "LevelObject", "currentStateName": "Idle", )" +
        std::string(kCollisionStates) + R"(}]})" +
        Zone("Point", "", 5, R"(, {"type": "TavessaPoint", "targetObject": "#heron/LevelObject", "targetState": "Greeting", "pause": 1})") +
        R"(, {"name": "Porter", "position": [0, 0], "components": [{"type": "CircleCollider2D", "radius": 0.2, "isTrigger": true}]},
           {"name": "Tavessa", "position": [0, 0], "components": [{"type": "CircleCollider2D", "radius": 0.2, "isTrigger": true}]})");
  MoveTo("Porter", 5);
  world->Frames(90);
  EXPECT_EQ(State("Heron"), "Idle");
  // She steps in; then the game clock stops, and the pause runs on real time all the same.
  MoveTo("Tavessa", 5);
  engine::Time::SetTimeScale(0.0f);
  world->Frames(43);
  EXPECT_EQ(State("Heron"), "Idle");
  world->Frames(30);
  EXPECT_EQ(State("Heron"), "Greeting");
  engine::Time::SetTimeScale(1.0f);
  EXPECT_FALSE(world->Object("Point")->GetComponent<Level::Scripting::TavessaPoint>()->Enabled());
  // Switched off, it lets her come and go.
  world->LevelObjectNamed("Heron")->SetCurrentStateName("Idle");
  MoveTo("Tavessa", 0);
  MoveTo("Tavessa", 5);
  world->Frames(90);
  EXPECT_EQ(State("Heron"), "Idle");
}

TEST_F(CollisionSwitchesTest, AWaderSplashesInTheWaterAndTheHeroineVanishesInTheReedsUntilSheLeaves) {
  Build(Zone("Ford", "Water", 5) + Zone("Reeds", "Invisibility", 10) +
        R"(, {"name": "Tavessa", "position": [0, 0], "components": [
            {"type": "SpriteRenderer"}, {"type": "CircleCollider2D", "radius": 0.2, "isTrigger": true}, {"type": "HeroInvisibility"}],
           "children": [{"name": "Ripples", "components": [{"type": "SpriteRenderer"}, {"type": "Animator", "controller": "animators/Wader"},
             {"type": "CircleCollider2D", "radius": 0.1, "isTrigger": true}, {"type": "SwimComponent", "waterTag": "Water"}]}]})");
  auto* ripples = world->Object("Ripples")->GetComponent<engine::Animator>();
  auto* body = world->Object("Tavessa")->GetComponent<engine::SpriteRenderer>();
  auto* ripple = world->Object("Ripples")->GetComponent<engine::SpriteRenderer>();
  const struct {
    float x;
    bool water;
    bool seen;
  } steps[] = {{5, true, true}, {7.5f, false, true}, {10, false, false}, {12, false, true}, {5, true, true}, {0, false, true}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.x);
    MoveTo("Tavessa", step.x);
    EXPECT_EQ(ripples->GetBool("Water"), step.water);
    EXPECT_EQ(body->Enabled(), step.seen);
    EXPECT_EQ(ripple->Enabled(), step.seen);  // her children's renderers go with her
  }
}

}  // namespace
