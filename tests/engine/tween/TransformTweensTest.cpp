// Transform shortcuts: punches, shakes, paths and rotations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

// Much finer than the 0.125 s default step, so that Record catches the swings of a short tween.
constexpr float kFrame = 1.0f / 60.0f;

// Degrees between two headings, whole turns ignored.
float Apart(float a, float b) {
  // Takes the smaller of the two arcs: 350 and 10 are 340 apart one way, which gives 20, and 90
  // and 450 count as equal.
  float d = std::fmod(std::abs(a - b), 360.0f);
  return std::min(d, 360.0f - d);
}

class TransformTweensTest : public TweenFixture {
 protected:
  Transform& t = scene.CreateObject("Thing")->transform();

  // Runs frames until the transform has no tween left, recording `read` after each.
  template <class Read>
  auto Record(Read read) {
    // Holds one value per frame, the last one read after the tween has ended. The limit of 600
    // frames, 10 s, stops the loop if a tween never ends.
    std::vector<decltype(read())> seen;
    for (int i = 0; i < 600 && Tweens::IsTweening(&t); ++i) {
      Frames(1, kFrame);
      seen.push_back(read());
    }
    EXPECT_FALSE(Tweens::IsTweening(&t)) << "the tween ends";
    return seen;
  }
};

// The button press: a punch of the scale by -0.06 over 0.22 s, vibrato 10.
TEST_F(TransformTweensTest, APunchSwingsAroundTheStartAndComesBackToIt) {
  for (float elasticity : {1.0f, 0.0f}) {
    t.SetLocalScale(glm::vec3(1.0f));
    DOPunchScale(t, glm::vec3(-0.06f), 0.22f, 10, elasticity);
    auto scales = Record([&] { return t.localScale(); });
    ASSERT_GT(scales.size(), 10u);
    EXPECT_LT(scales.front().x, 1.0f) << "the first swing goes the punch's way";
    // Both begin at the resting scale, so highest stays exactly 1 when no frame goes beyond it.
    float lowest = 1.0f, highest = 1.0f;
    for (const glm::vec3& s : scales) {
      EXPECT_FLOAT_EQ(s.x, s.z);
      lowest = std::min(lowest, s.x);
      highest = std::max(highest, s.x);
    }
    EXPECT_GE(lowest, 1.0f - 0.06f);
    EXPECT_LT(lowest, 1.0f - 0.03f) << "the punch is felt";
    if (elasticity > 0.0f) {
      EXPECT_GT(highest, 1.0f + 0.01f) << "an elastic punch swings back past the start";
    } else {
      EXPECT_EQ(highest, 1.0f) << "elasticity 0 never crosses the start";
    }
    EXPECT_EQ(scales.back(), glm::vec3(1.0f)) << "elasticity " << elasticity;
  }
}

TEST_F(TransformTweensTest, AShakeRepeatsUnderTheSameSeedAndSettlesOnTheStart) {
  const glm::vec3 start(2, 3, 0);
  auto shake = [&](std::uint32_t seed) {
    // Seed and position are both reset, so two runs with one seed must agree exactly in every
    // frame.
    Random::InitState(seed);
    t.SetLocalPosition(start);
    DOShakePosition(t, 0.5f, glm::vec3(0.15f, 0.15f, 0.0f), 20);
    return Record([&] { return t.localPosition(); });
  };
  auto first = shake(7);
  auto again = shake(7);
  auto other = shake(8);
  EXPECT_EQ(first, again);
  EXPECT_NE(first, other);
  // Keeps a shake that hardly moves from passing, since standing still would satisfy the bounds
  // below.
  bool moved = false;
  for (const glm::vec3& p : first) {
    EXPECT_LE(std::abs(p.x - start.x), 0.15f + 1e-5f);
    EXPECT_LE(std::abs(p.y - start.y), 0.15f + 1e-5f);
    EXPECT_EQ(p.z, 0.0f) << "no strength, no movement";
    moved = moved || glm::distance(p, start) > 0.05f;
  }
  EXPECT_TRUE(moved);
  EXPECT_EQ(first.back(), start);
  // Fading out: the last quarter stays within the fade left at three quarters of the time.
  for (size_t i = first.size() * 3 / 4 + 1; i < first.size(); ++i)
    EXPECT_LE(glm::distance(first[i], start), 0.3f * 0.15f * std::sqrt(2.0f)) << i;
}

TEST_F(TransformTweensTest, ALinearPathRunsAtConstantSpeedThroughItsPoints) {
  t.SetLocalPosition(glm::vec3(0));
  // Speed is spread over the whole length: 3 units in 1.5 s is 2 units per second, so the corner
  // comes after 0.5 s and (1, 1, 0) after 1 s. Equal time per segment would reach the corner only
  // at 0.75 s.
  DOLocalPath(t, {{1, 0, 0}, {1, 2, 0}}, 1.5f).SetEase(Ease::Linear);
  Frames(4);  // 0.5 s: a third of the length 3
  EXPECT_NEAR(glm::distance(t.localPosition(), glm::vec3(1, 0, 0)), 0.0f, 1e-5f);
  Frames(4);
  EXPECT_NEAR(glm::distance(t.localPosition(), glm::vec3(1, 1, 0)), 0.0f, 1e-5f);
  Frames(4);
  EXPECT_EQ(t.localPosition(), glm::vec3(1, 2, 0));
}

TEST_F(TransformTweensTest, ACurvedPathPassesItsWaypointsAndEndsOnTheLast) {
  t.SetPosition(glm::vec3(0));
  DOPath(t, {{1, 1, 0}, {2, 0, 0}, {3, 1, 0}}, 1.0f, PathType::CatmullRom).SetEase(Ease::Linear);
  auto points = Record([&] { return t.position(); });
  float nearest = 1.0f;
  bool offTheChord = false;
  for (const glm::vec3& p : points) {
    // Frames sample the curve in steps and need not hit the waypoint itself, hence a distance and
    // not equality.
    nearest = std::min(nearest, glm::distance(p, glm::vec3(2, 0, 0)));
    // The first chord runs from (0, 0) to (1, 1), where y equals x; the margins leave out its
    // ends, where the curve touches it.
    offTheChord = offTheChord || (p.x > 0.1f && p.x < 0.9f && std::abs(p.y - p.x) > 0.01f);
  }
  EXPECT_LT(nearest, 0.05f);
  EXPECT_TRUE(offTheChord) << "the curve bends between waypoints";
  EXPECT_EQ(points.back(), glm::vec3(3, 1, 0));
}

TEST_F(TransformTweensTest, RotationsTurnTheShortWayOrThroughWholeTurns) {
  auto yaw = [&] {
    // Turns the forward axis and measures its heading instead of reading Euler angles back, which
    // can describe one rotation in several ways.
    glm::vec3 f = t.localRotation() * glm::vec3(0, 0, 1);
    float deg = glm::degrees(std::atan2(f.x, f.z));
    return deg < 0.0f ? deg + 360.0f : deg;
  };
  struct Case {
    RotateMode mode;
    float from, to, atHalf;
  };
  // Fast turns 20 degrees through 0. FastBeyond360 takes the numbers as they are: 350 to 10 turns
  // back by 340 and is at 180 halfway, and 0 to 450 is at 225 halfway and ends on heading 90.
  for (Case c : {Case{RotateMode::Fast, 350.0f, 10.0f, 0.0f},
                 Case{RotateMode::FastBeyond360, 350.0f, 10.0f, 180.0f},
                 Case{RotateMode::FastBeyond360, 0.0f, 450.0f, 225.0f}}) {
    t.SetLocalEulerAngles(glm::vec3(0, c.from, 0));
    DOLocalRotate(t, glm::vec3(0, c.to, 0), 1.0f, c.mode).SetEase(Ease::Linear);
    Frames(4);
    EXPECT_NEAR(Apart(yaw(), c.atHalf), 0.0f, 1e-2f) << "from " << c.from << " to " << c.to;
    Frames(4);
    EXPECT_NEAR(Apart(yaw(), c.to), 0.0f, 1e-2f) << "from " << c.from << " to " << c.to;
  }
}

TEST_F(TransformTweensTest, SingleAxisMovesLeaveTheOtherAxesToOthers) {
  t.SetPosition(glm::vec3(0, 0, 7));
  // Both tweens are alive at once on one position; if either wrote the whole vector, it would
  // overwrite the other's axis.
  DOMoveX(t, 5.0f, 0.5f);
  DOMoveY(t, 3.0f, 0.25f);
  Frames(4);
  EXPECT_EQ(t.position(), glm::vec3(5, 3, 7));
}

TEST_F(TransformTweensTest, AJumpHopsAndLands) {
  t.SetPosition(glm::vec3(0));
  // Two hops in 1 s take 0.5 s each, so the first top, at height 2, comes at 0.25 s with x a
  // quarter of the way to 4.
  DOJump(t, glm::vec3(4, 0, 0), 2.0f, 2, 1.0f).SetEase(Ease::Linear);
  Frames(2);  // the top of the first hop
  EXPECT_NEAR(t.position().x, 1.0f, 1e-5f);
  EXPECT_NEAR(t.position().y, 2.0f, 1e-5f);
  Frames(2);
  EXPECT_NEAR(t.position().y, 0.0f, 1e-5f);
  Frames(4);
  EXPECT_EQ(t.position(), glm::vec3(4, 0, 0));
}

}  // namespace
