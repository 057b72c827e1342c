/*
 * Checks the quadratic and cubic Bezier functions at their ends and middle, and the sampled paths
 * built from them. A path holds 15 points at t = 1/15 to 15/15, so it leaves out the start and
 * includes the end.
 */
#include "frame/Bezier.h"

#include <gtest/gtest.h>

namespace {

void ExpectNear(const glm::vec3& a, const glm::vec3& b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-5f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-5f) << what;
  EXPECT_NEAR(a.z, b.z, 1e-5f) << what;
}

TEST(BezierTest, QuadraticPathLeavesOutTheStartAndEndsExactly) {
  ASSERT_EQ(Bezier::pointCount, 15.0f);
  // Along this curve x = 2t and y = 2t(1 - t), so every sample shows its own t.
  const auto path = Bezier::Bezier2Path({0, 0, 0}, {1, 1, 0}, {2, 0, 0});
  ASSERT_EQ(path.size(), 15u);
  for (size_t i = 0; i < path.size(); ++i) {
    const float t = static_cast<float>(i + 1) / 15.0f;
    ExpectNear(path[i], {2 * t, 2 * t * (1 - t), 0}, "sample");
  }
  EXPECT_NEAR(path.front().x, 2.0f / 15.0f, 1e-6f);
  // Compared without tolerance: the last sample must be the end point itself, free of rounding.
  EXPECT_EQ(path.back(), glm::vec3(2, 0, 0));
}

TEST(BezierTest, QuadraticPoints) {
  const glm::vec3 p0(1, 2, 3), p1(-4, 6, 0), p2(5, -1, 2);
  EXPECT_EQ(Bezier::Bezier2(p0, p1, p2, 0.0f), p0);
  EXPECT_EQ(Bezier::Bezier2(p0, p1, p2, 1.0f), p2);
  // At t = 0.5 the weights are 1/4, 1/2 and 1/4. In x that is (1 - 8 + 5) / 4 = -0.5.
  ExpectNear(Bezier::Bezier2(p0, p1, p2, 0.5f), (p0 + 2.0f * p1 + p2) / 4.0f, "middle");
}

TEST(BezierTest, CubicPointsAndPath) {
  const glm::vec3 p0(0, 0, 0), p1(0, 3, 0), p2(3, 3, 1), p3(3, 0, -2);
  EXPECT_EQ(Bezier::Bezier3(p0, p1, p2, p3, 0.0f), p0);
  EXPECT_EQ(Bezier::Bezier3(p0, p1, p2, p3, 1.0f), p3);
  // The cubic weights at the middle are 1/8, 3/8, 3/8 and 1/8, so x is (9 + 3) / 8 = 1.5.
  ExpectNear(Bezier::Bezier3(p0, p1, p2, p3, 0.5f), (p0 + 3.0f * p1 + 3.0f * p2 + p3) / 8.0f,
             "middle");
  // Control points in a straight line at thirds make the cubic run at constant speed.
  const auto line = Bezier::Bezier3Path({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0});
  ASSERT_EQ(line.size(), 15u);
  for (size_t i = 0; i < line.size(); ++i)
    ExpectNear(line[i], {3.0f * static_cast<float>(i + 1) / 15.0f, 0, 0}, "line");
  const auto path = Bezier::Bezier3Path(p0, p1, p2, p3);
  EXPECT_EQ(path.back(), p3);
}

}  // namespace
