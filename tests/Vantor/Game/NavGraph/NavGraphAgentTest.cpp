/*
 * Walks agents over a small L-shaped graph and checks where they stand after each frame. A
 * destination is a set of edge stretches taken from a graph point; setting it searches a path from
 * the agent's place, and each world step then spends a distance of speed × frame time × bonus
 * along that path. NextPoint holds the spot being walked to and is empty once the walk is over. An
 * agent without a walk is put back onto the nearest edge in each frame.
 */
#include "Vantor/Game/NavGraph/NavGraphAgent.h"

#include <gtest/gtest.h>

#include "support/NavGraphScene.h"

namespace {

using engine::Vector2;
using support::NavGraphScene;

// Steps add up in floating point, so positions are compared with a small tolerance and not
// exactly.
void ExpectAt(Vector2 actual, Vector2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}

// An L: e0 (0,0)-(1,0), e1 (1,0)-(1,1), e2 (1,1)-(3,1); frames of 0.1 s.
class NavGraphAgentTest : public ::testing::Test {
 protected:
  NavGraphAgentTest() {
    // At 0.1 s a frame, an agent of speed 2 covers 0.2 per step, which keeps the distances in the
    // tests easy to follow.
    scene.world.SetDefaultFrameSeconds(0.1);
    scene.SetGraph({{0, 0}, {1, 0}, {1, 1}, {3, 1}}, {{0, 1}, {1, 2}, {2, 3}});
  }
  NavGraphScene scene;
};

TEST_F(NavGraphAgentTest, ACornerAheadWithinTheFramesBudgetIsPassedAndTheRestWalkedTowardsTheNextPoint) {
  auto* agent = scene.AddAgent({0.9f, 0}, 2.0f);
  auto* spot = scene.AddPoint({1, 0.8f}, 0.1f);  // e1 from 0.7 to 0.9
  agent->SpeedBonus = 1.5f;
  agent->SetDestination(&spot->AffectedEdges());
  // The first point is the corner and not the destination, because the spot lies on another edge.
  ASSERT_TRUE(agent->NextPoint());
  ExpectAt(*agent->NextPoint(), {1, 0});

  scene.world.Step();  // 2 × 0.1 × 1.5 = 0.3: 0.1 to the corner, 0.2 up
  ExpectAt(NavGraphScene::PositionOf(*agent), {1, 0.2f});
  ASSERT_TRUE(agent->NextPoint());
  ExpectAt(*agent->NextPoint(), {1, 0.7f});

  scene.world.Step();
  ExpectAt(NavGraphScene::PositionOf(*agent), {1, 0.5f});
  scene.world.Step();  // reaches 0.7 with 0.1 to spare: the walk is over
  ExpectAt(NavGraphScene::PositionOf(*agent), {1, 0.7f});
  // The agent stops at the near end of the stretch, 0.7, and does not go on to the spot's centre
  // at 0.8. The unused 0.1 of the frame is dropped.
  EXPECT_FALSE(agent->NextPoint());
}

TEST_F(NavGraphAgentTest, SpeedBonusZeroKeepsAWalkingAgentInPlaceWithoutEndingItsWalk) {
  auto* agent = scene.AddAgent({0.5f, 0}, 2.0f);
  auto* spot = scene.AddPoint({2, 1}, 0.25f);
  agent->SetDestination(&spot->AffectedEdges());
  agent->SpeedBonus = 0.0f;
  for (int i = 0; i < 3; ++i) scene.world.Step();
  ExpectAt(NavGraphScene::PositionOf(*agent), {0.5f, 0});
  // A point still to reach tells a halted agent from one that has arrived, so the walk can go on
  // once the bonus is no longer zero.
  EXPECT_TRUE(agent->NextPoint());
}

TEST_F(NavGraphAgentTest, TheSameDestinationTwiceDoesNotSearchAgainButAfterNoneItDoes) {
  auto* agent = scene.AddAgent({0.5f, 0}, 2.0f);
  auto* spot = scene.AddPoint({2, 1}, 0.25f);  // e2 from 0.375 to 0.625
  agent->SetDestination(&spot->AffectedEdges());
  scene.world.Step();
  scene.world.Step();
  scene.world.Step();  // 0.6 walked: past the corner, on e1
  // The index still names the edge found by the last search, though the agent has moved on to e1.
  // While an agent walks, the index does not tell which edge it is on.
  EXPECT_EQ(agent->EdgeIndex(), 0);

  agent->SetDestination(&spot->AffectedEdges());
  EXPECT_EQ(agent->EdgeIndex(), 0);  // no search, so no snapping either
  ExpectAt(*agent->NextPoint(), {1, 1});

  // Clearing the destination also makes the agent forget it, so setting the same one again counts
  // as new and starts a search.
  agent->SetDestination(nullptr);
  EXPECT_FALSE(agent->NextPoint());
  agent->SetDestination(&spot->AffectedEdges());
  EXPECT_EQ(agent->EdgeIndex(), 1);  // searched from where it stands now
  ExpectAt(*agent->NextPoint(), {1, 1});
  EXPECT_EQ(agent->CurrentPath()->Count(), 1u);
}

TEST_F(NavGraphAgentTest, ADestinationOnItsOwnEdgeIsASingleSpot) {
  auto* agent = scene.AddAgent({1.5f, 1}, 1.0f);
  auto* spot = scene.AddPoint({2.5f, 1}, 0.25f);
  agent->SetDestination(&spot->AffectedEdges());
  // The spot covers 2.25 to 2.75, and the agent comes from 1.5, so it heads for the nearer end. No
  // corner lies between, which leaves the path empty.
  ExpectAt(*agent->NextPoint(), {2.25f, 1});
  EXPECT_TRUE(agent->CurrentPath()->Empty());
}

TEST_F(NavGraphAgentTest, ADestinationWithoutARouteIsRefusedAndTheWalkGoesOnAsItWas) {
  // e1 is the only link between e0 and e2, so blocking part of it leaves no route from the first
  // edge to the last.
  scene.AddPoint({1, 0.5f}, 0.1f, true);  // cuts e1
  auto* beyondTheCut = scene.AddPoint({2, 1}, 0.25f);
  auto* standing = scene.AddAgent({0.5f, 0}, 1.0f);
  standing->SetDestination(&beyondTheCut->AffectedEdges());
  EXPECT_FALSE(standing->NextPoint());

  auto* walking = scene.AddAgent({0.2f, 0}, 1.0f);
  auto* near = scene.AddPoint({0.8f, 0}, 0.05f);  // e0 from 0.75 to 0.85
  walking->SetDestination(&near->AffectedEdges());
  ASSERT_TRUE(walking->NextPoint());
  ExpectAt(*walking->NextPoint(), {0.75f, 0});
  // The refused destination does not replace the old one: the agent keeps its point at 0.75 and is
  // not stopped.
  walking->SetDestination(&beyondTheCut->AffectedEdges());
  ASSERT_TRUE(walking->NextPoint());
  ExpectAt(*walking->NextPoint(), {0.75f, 0});
  EXPECT_TRUE(walking->CurrentPath()->Empty());
  // From 0.2 to 0.75 is 0.55 at 0.1 a frame, so the sixth step arrives.
  for (int i = 0; i < 6; ++i) scene.world.Step();
  ExpectAt(NavGraphScene::PositionOf(*walking), {0.75f, 0});
  EXPECT_FALSE(walking->NextPoint());
}

TEST_F(NavGraphAgentTest, AnAgentOffTheGraphIsSnappedWhenCreatedAndInEveryFrameItStands) {
  auto* agent = scene.AddAgent({2, 3}, 1.0f);
  ExpectAt(NavGraphScene::PositionOf(*agent), {2, 1});
  EXPECT_EQ(agent->EdgeIndex(), 2);
  // The nearest point on the graph is (2, 1), halfway along e2, which runs from x = 1 to x = 3.
  // The edge position is a fraction of the edge's length, not a distance.
  EXPECT_EQ(agent->EdgePosition(), 0.5f);

  // Moves the agent below e0 and off the plane. The next step brings back both y and z, and the
  // edge index changes from 2 to 0 with the new place.
  agent->GetTransform().SetPosition({0.25f, -2, 5});
  scene.world.Step();
  const engine::Vector3 position = agent->GetTransform().Position();
  EXPECT_EQ(position.x, 0.25f);
  EXPECT_EQ(position.y, 0.0f);
  EXPECT_EQ(position.z, 0.0f);
  EXPECT_EQ(agent->EdgeIndex(), 0);
}

}  // namespace
