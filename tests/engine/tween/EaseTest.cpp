// The curves against their formulas, and the symmetries the families share.
#include <gtest/gtest.h>

#include <vector>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenSettings.h"

using namespace engine;

namespace {

// Walks the enum by number, so it relies on the enumerators from Linear to InOutBounce being
// contiguous. An ease added after InOutBounce is covered only once the bound moves.
std::vector<Ease> AllEases() {
  std::vector<Ease> all;
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e)
    all.push_back(static_cast<Ease>(e));
  return all;
}

// Compared exactly, without a tolerance. The plain Expo formula 2^(10(t - 1)) gives about 0.001 at
// 0, so a curve like that needs its ends handled apart.
TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
  for (Ease e : AllEases()) {
    EXPECT_EQ(EvaluateEase(e, 0.0f), 0.0f) << EaseName(e);
    EXPECT_EQ(EvaluateEase(e, 1.0f), 1.0f) << EaseName(e);
  }
}

struct Known {
  Ease ease;
  float at20, at50, at70;
};

TEST(EaseTest, MidValuesMatchTheFormulas) {
  // The columns are t = 0.2, 0.5 and 0.7. InOutQuad, for example, is 2 * 0.2^2 = 0.08 in the first
  // half and 1 - 2 * 0.3^2 = 0.82 in the second. Back and Elastic really do leave the range 0 to
  // 1.
  const Known table[] = {
      {Ease::Linear, 0.2f, 0.5f, 0.7f},
      {Ease::InQuad, 0.04f, 0.25f, 0.49f},
      {Ease::OutQuad, 0.36f, 0.75f, 0.91f},
      {Ease::InOutQuad, 0.08f, 0.5f, 0.82f},
      {Ease::InCubic, 0.008f, 0.125f, 0.343f},
      {Ease::InSine, 0.048943f, 0.292893f, 0.546010f},
      {Ease::OutCubic, 0.488f, 0.875f, 0.973f},
      {Ease::InOutQuart, 0.0128f, 0.5f, 0.9352f},
      {Ease::InQuint, 0.00032f, 0.03125f, 0.16807f},
      {Ease::OutExpo, 0.75f, 0.96875f, 0.992188f},
      {Ease::InOutCirc, 0.041742f, 0.5f, 0.9f},
      {Ease::OutBack, 0.705802f, 1.087697f, 1.0802f},
      {Ease::InOutBack, -0.092556f, 0.5f, 1.078833f},
      {Ease::InElastic, -0.001953f, -0.015625f, 0.125f},
      {Ease::InOutElastic, -0.003906f, 0.5f, 0.976061f},
      {Ease::OutBounce, 0.3025f, 0.765625f, 0.930625f},
  };
  for (const Known& k : table) {
    EXPECT_NEAR(EvaluateEase(k.ease, 0.2f), k.at20, 2e-5f) << EaseName(k.ease);
    EXPECT_NEAR(EvaluateEase(k.ease, 0.5f), k.at50, 2e-5f) << EaseName(k.ease);
    EXPECT_NEAR(EvaluateEase(k.ease, 0.7f), k.at70, 2e-5f) << EaseName(k.ease);
  }
}

// Out is In mirrored (1 - In(1 - t)); InOut runs In on the first half and Out on the second.
TEST(EaseTest, InOutAndOutFollowFromIn) {
  const Ease in[] = {Ease::InSine, Ease::InQuad, Ease::InCubic, Ease::InQuart,   Ease::InQuint,
                     Ease::InExpo, Ease::InCirc, Ease::InBack,  Ease::InElastic, Ease::InBounce};
  for (Ease e : in) {
    // Each family must stand in the enum as In, Out, InOut in a row; reordering it would pair the
    // wrong curves here.
    Ease out = static_cast<Ease>(static_cast<int>(e) + 1);
    Ease inOut = static_cast<Ease>(static_cast<int>(e) + 2);
    for (float t : {0.1f, 0.3f, 0.45f, 0.6f, 0.9f}) {
      EXPECT_NEAR(EvaluateEase(out, t), 1.0f - EvaluateEase(e, 1.0f - t), 1e-4f) << EaseName(out);
      EXPECT_NEAR(EvaluateEase(inOut, t) + EvaluateEase(inOut, 1.0f - t), 1.0f, 1e-4f)
          << EaseName(inOut) << " is point-symmetric";
    }
    // Back and Elastic are tuned on their own for InOut; the polynomial and Sine/Expo/Circ/Bounce
    // halves are exactly In squeezed into the first half.
    if (e != Ease::InBack && e != Ease::InElastic) {
      // For Quad, InOut(0.2) is 0.08, which is In(0.4) / 2 = 0.16 / 2.
      EXPECT_NEAR(EvaluateEase(inOut, 0.2f), EvaluateEase(e, 0.4f) / 2.0f, 1e-4f)
          << EaseName(inOut);
    }
  }
}

TEST(EaseTest, NamesReadBackToTheirEase) {
  for (Ease e : AllEases()) EXPECT_EQ(EaseFromName(EaseName(e)), e) << EaseName(e);
  EXPECT_EQ(EaseFromName("Unset"), Ease::Unset);
  EXPECT_EQ(EaseFromName("outQuad"), std::nullopt) << "names are exact";
  EXPECT_EQ(EaseFromName(""), std::nullopt);
}

// Unset is resolved at each evaluation: the same call gives OutQuad's 0.75 and, after the default
// changes, InCubic's 0.125.
TEST(EaseTest, UnsetFollowsTheNamedDefault) {
  EXPECT_EQ(TweenSettings::defaultEase, Ease::OutQuad);
  EXPECT_FLOAT_EQ(EvaluateEase(Ease::Unset, 0.5f), 0.75f);
  TweenSettings::defaultEase = Ease::InCubic;
  EXPECT_FLOAT_EQ(EvaluateEase(Ease::Unset, 0.5f), 0.125f);
  // defaultEase is shared by the whole process; left on InCubic it would change later tests that
  // evaluate Unset.
  TweenSettings::defaultEase = Ease::OutQuad;
}

}  // namespace
