#pragma once
// A running engine to drive tweens through real frames.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenSettings.h"

class TweenFixture : public ::testing::Test {
 protected:
  // A frame time that sums without rounding, so tests can name exact moments.
  static constexpr float kDt = 0.125f;

  engine::Runtime rt;
  engine::TweenManager& tweens = rt.Install<engine::TweenManager>();
  engine::Scene& scene = rt.CreateScene("Tweens");

  void SetUp() override { rt.ActivateScene(scene); }
  void TearDown() override {
    engine::TweenSettings::defaultEase = engine::Ease::OutQuad;
    engine::Time::SetTimeScale(1.0f);
  }
  void Frames(int n, float dt = kDt) { rt.RunFrames(n, dt); }
};
