/*
 * Checks Easing::Evaluate against one table of curves, which the first two tests walk row by row.
 * The ends must come out as 0 and 1, and a point a quarter of the way in tells the in, out and
 * in-out forms of a curve apart. The in-out curves are checked at half time as well.
 */
#include "engine/tween/Easing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Ease;
using engine::Easing;

struct EaseCase {
  Ease ease;
  const char* name;
  float atQuarter;  // the eased value at t = 0.25, from the published formulas of these curves
};

// The quadratic rows show how a value comes about: InQuad is 0.25 * 0.25 = 0.0625, OutQuad is 1 -
// 0.75 * 0.75 = 0.4375, and InOutQuad is 2 * 0.0625 = 0.125. Some back and elastic rows are
// negative because those curves swing below their start.
const std::vector<EaseCase> kCases = {
    {Ease::Linear, "Linear", 0.25f},          {Ease::InSine, "InSine", 0.0761205f},
    {Ease::OutSine, "OutSine", 0.3826834f},   {Ease::InOutSine, "InOutSine", 0.1464466f},
    {Ease::InQuad, "InQuad", 0.0625f},        {Ease::OutQuad, "OutQuad", 0.4375f},
    {Ease::InOutQuad, "InOutQuad", 0.125f},   {Ease::InCubic, "InCubic", 0.015625f},
    {Ease::OutCubic, "OutCubic", 0.578125f},  {Ease::InOutCubic, "InOutCubic", 0.0625f},
    {Ease::InBack, "InBack", -0.0641366f},    {Ease::OutBack, "OutBack", 0.8174097f},
    {Ease::InOutBack, "InOutBack", -0.0996818f}, {Ease::InElastic, "InElastic", -0.0055243f},
    {Ease::OutElastic, "OutElastic", 0.9116117f},  {Ease::InOutElastic, "InOutElastic", -0.0078125f},
};

TEST(EasingTest, EveryEaseStartsAtZeroAndEndsAtOne) {
  for (const EaseCase& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_FLOAT_EQ(Easing::Evaluate(c.ease, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(Easing::Evaluate(c.ease, 1.0f), 1.0f);
    // Outside 0..1 the progress is held at the ends.
    EXPECT_FLOAT_EQ(Easing::Evaluate(c.ease, -0.5f), 0.0f);
    EXPECT_FLOAT_EQ(Easing::Evaluate(c.ease, 1.5f), 1.0f);
  }
}

TEST(EasingTest, CurvesHaveTheirShapeInBetween) {
  for (const EaseCase& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(Easing::Evaluate(c.ease, 0.25f), c.atQuarter, 1e-4f);
  }
}

TEST(EasingTest, InOutCurvesPassTheMiddleAtHalfTime) {
  // The first half of an in-out curve ends where the second begins, so a jump between the halves
  // shows here.
  for (Ease ease : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutBack, Ease::InOutElastic}) {
    EXPECT_NEAR(Easing::Evaluate(ease, 0.5f), 0.5f, 1e-5f);
  }
}

}  // namespace
