// Particle emission, ageing, colour and drawing, driven by real frames.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace render_test {
namespace {

// Shared setup for the emission tests: Make hands back a stopped system with known settings, the
// test adjusts it and calls Play, and Run steps the engine so that counts can be checked at a
// chosen time.
class ParticleSystemTest : public RenderTest {
 protected:
  // A one-shot system that emits only what its bursts say; particles live long by default.
  ParticleSystem* Make(std::vector<ParticleSystem::Burst> bursts, float duration = 1.0f,
                       bool loop = false, float lifetime = 10.0f) {
    ParticleSystem* ps = scene.CreateObject("Burst")->AddComponent<ParticleSystem>();
    // Adding the component to an active object may start it at once, so it is halted before its
    // settings are replaced.
    ps->Stop();
    ps->main.duration = duration;
    ps->main.loop = loop;
    ps->main.startLifetime = lifetime;
    ps->main.startSpeed = 0.0f;
    // With no steady rate, the particle counts come from the bursts alone.
    ps->emission.rateOverTime = 0.0f;
    ps->emission.bursts = std::move(bursts);
    return ps;
  }
  // Frames of 0.05 s until `seconds` have passed.
  void Run(float seconds) {
    // The added half rounds to the nearest whole frame before the cast truncates: 0.3 s gives 6
    // frames even if the float division lands just under 6.
    for (int i = 0; i < static_cast<int>(seconds / 0.05f + 0.5f); ++i) rt.Frame(0.05f);
  }
};

TEST_F(ParticleSystemTest, BurstsFireOncePerCycleAtTheirTime) {
  struct Case {
    const char* what;
    std::vector<ParticleSystem::Burst> bursts;
    bool loop;
    float after;
    int count;
  };
  // Each time lies 0.1 s away from the nearest burst, so frame rounding cannot change a count.
  // Looping for 1.1 s gives 10 + 5 and then 10 of the second cycle, 25; 2.1 s gives 15 + 15 + 10 =
  // 40.
  const Case cases[] = {
      {"a burst at the start", {{0.0f, 30}}, false, 0.1f, 30},
      {"before the second burst", {{0.0f, 10}, {0.5f, 5}}, false, 0.4f, 10},
      {"after the second burst", {{0.0f, 10}, {0.5f, 5}}, false, 0.6f, 15},
      {"one-shot: no second cycle", {{0.0f, 10}, {0.5f, 5}}, false, 1.6f, 15},
      {"looping: the next cycle bursts again", {{0.0f, 10}, {0.5f, 5}}, true, 1.1f, 25},
      {"looping: two full cycles", {{0.0f, 10}, {0.5f, 5}}, true, 2.1f, 40},
  };
  for (const Case& c : cases) {
    ParticleSystem* ps = Make(c.bursts, 1.0f, c.loop);
    ps->Play();
    Run(c.after);
    EXPECT_EQ(ps->particleCount(), c.count) << c.what;
    // Removed so that it does not keep running through the frames of the next case.
    scene.DestroyImmediate(&ps->gameObject());
  }
}

TEST_F(ParticleSystemTest, RateEmitsEvenlyAndMaxParticlesCaps) {
  // A duration of 5 s keeps this one-shot system emitting through both one-second runs.
  ParticleSystem* ps = Make({}, 5.0f);
  ps->emission.rateOverTime = 20.0f;
  ps->Play();
  Run(1.0f);
  // 20 per second over 1 s is one particle per 0.05 s frame; the tolerance of one allows for the
  // emission at either end.
  EXPECT_NEAR(ps->particleCount(), 20, 1);
  // Without the cap the second run would end near 40, since no particle reaches its 10 s lifetime.
  ps->main.maxParticles = 25;
  Run(1.0f);
  EXPECT_EQ(ps->particleCount(), 25);
}

TEST_F(ParticleSystemTest, ParticlesDieAfterTheirLifetimeAndAOneShotThenStops) {
  ParticleSystem* ps = Make({{0.0f, 12}}, 0.2f, false, 0.5f);
  ps->Play();
  // At 0.3 s emission has ended (0.2 s) but the particles have not lived their 0.5 s, so the
  // system counts as playing without emitting. At 0.6 s both are over.
  Run(0.3f);
  EXPECT_EQ(ps->particleCount(), 12);
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_FALSE(ps->isEmitting());
  Run(0.3f);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_TRUE(ps->isStopped());
  ps->Play();  // replays from the start
  Run(0.1f);
  EXPECT_EQ(ps->particleCount(), 12);
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndClearEmpties) {
  ParticleSystem* ps = Make({{0.0f, 5}, {0.5f, 5}}, 1.0f, true);
  ps->Play();
  Run(0.2f);
  ps->Stop();
  EXPECT_FALSE(ps->isPlaying());
  // Long enough to pass the burst at 0.5 s and the start of the next cycle, had the system kept
  // emitting.
  Run(1.0f);
  EXPECT_EQ(ps->particleCount(), 5) << "stopped: the living particles stay, nothing new comes";
  // Stopped means that no particles are left as well, so it turns true only after Clear.
  EXPECT_FALSE(ps->isStopped());
  ps->Clear();
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isStopped());
  ps->Play();
  Run(0.1f);
  // This form empties the system within the call; no frame runs before the count is read.
  ps->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, PlayAndStopReachChildSystems) {
  ParticleSystem* parent = Make({{0.0f, 3}});
  ParticleSystem* child = Make({{0.0f, 4}});
  child->transform().SetParent(&parent->transform());
  parent->Play();
  EXPECT_TRUE(child->isPlaying());
  Run(0.1f);
  EXPECT_EQ(child->particleCount(), 4);
  // False keeps the call to the parent alone. The plain Stop below still reaches the child
  // although the parent has already stopped.
  parent->Stop(false);
  EXPECT_TRUE(child->isPlaying());
  parent->Stop();
  EXPECT_FALSE(child->isPlaying());
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsOnEachActivation) {
  GameObject* go = scene.CreateObject("Effect");
  // Deactivated before the component is added, so the settings below are in place when the first
  // activation starts it.
  go->SetActive(false);
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->emission.rateOverTime = 0.0f;
  ps->emission.bursts = {{0.0f, 7}};
  ps->main.loop = false;
  EXPECT_FALSE(ps->isPlaying());
  go->SetActive(true);
  EXPECT_TRUE(ps->isPlaying());
  Run(0.1f);
  EXPECT_EQ(ps->particleCount(), 7);
  go->SetActive(false);
  // Since deactivation drops the particles, the 7 counted after the second activation come from a
  // new burst, not from leftovers.
  EXPECT_EQ(ps->particleCount(), 0);
  go->SetActive(true);
  Run(0.1f);
  EXPECT_EQ(ps->particleCount(), 7);
}

TEST_F(ParticleSystemTest, UnscaledSystemsRunWhileTimeIsStopped) {
  // The bursts wait until 0.5 s, so a count above zero proves that the system's own time moved on.
  ParticleSystem* scaled = Make({{0.5f, 3}});
  ParticleSystem* unscaled = Make({{0.5f, 3}});
  unscaled->main.useUnscaledTime = true;
  scaled->Play();
  unscaled->Play();
  Time::SetTimeScale(0.0f);
  Run(1.0f);
  // The scale is static state and would outlast this test if it were not set back.
  Time::SetTimeScale(1.0f);
  EXPECT_EQ(scaled->particleCount(), 0);
  EXPECT_EQ(unscaled->particleCount(), 3);
}

TEST_F(ParticleSystemTest, ColourOverLifetimeMultipliesTheStartColour) {
  ParticleSystem* ps = Make({{0.0f, 1}}, 1.0f, false, 1.0f);
  ps->main.startColor = {1, 1, 1, 0.5f};
  ps->colorOverLifetime.enabled = true;
  ps->colorOverLifetime.color = Gradient::TwoKey({1, 0, 0, 1}, {0, 0, 1, 0});
  ps->Play();
  // A tiny step fires the burst at time 0, so that the particle exists before the next step ages
  // it to half of its 1 s life. There the gradient gives (0.5, 0, 0.5, 0.5), and the start alpha
  // of 0.5 brings that to 0.25.
  ps->Simulate(0.0f + 1e-4f);
  ps->Simulate(0.5f);
  ASSERT_EQ(ps->particleCount(), 1);
  EXPECT_TRUE(Near(ps->ParticleColor(ps->particles()[0]), {0.5f, 0, 0.5f, 0.25f}, 1e-3f));
}

TEST(GradientTest, AlphaAndColourKeysBlendSeparately) {
  // The water burst: the palette colour throughout, alpha rising to 0.9647 at 0.342 and gone at 1.
  Gradient g;
  g.SetKeys({{{0.2f, 0.4f, 1.0f}, 0.0f}, {{0.2f, 0.4f, 1.0f}, 1.0f}},
            {{0.0f, 0.0f}, {0.9647059f, 0.342f}, {0.0f, 1.0f}});
  struct Case {
    float t, alpha;
  };
  // 0.171 is halfway up to the key at 0.342 and 0.671 halfway down from it, so both give half of
  // 0.9647. Times outside 0 to 1 take the value of the nearest end key.
  const Case cases[] = {{-1.0f, 0.0f},      {0.0f, 0.0f}, {0.171f, 0.48235f}, {0.342f, 0.9647059f},
                        {0.671f, 0.48235f}, {1.0f, 0.0f}, {2.0f, 0.0f}};
  for (const Case& c : cases) {
    glm::vec4 v = g.Evaluate(c.t);
    EXPECT_NEAR(v.a, c.alpha, 1e-4f) << "t " << c.t;
    EXPECT_TRUE(Near(glm::vec3(v), {0.2f, 0.4f, 1.0f}));
  }
  // Fixed mode does not blend but holds the earlier key: 0.3 still has the alpha of the key at 0,
  // and 0.5 that of the key at 0.342.
  g.mode = GradientMode::Fixed;
  EXPECT_FLOAT_EQ(g.Evaluate(0.3f).a, 0.0f);
  EXPECT_FLOAT_EQ(g.Evaluate(0.5f).a, 0.9647059f);
}

TEST_F(ParticleSystemTest, ParticlesDrawAsSquaresFacingTheCamera) {
  // The camera is pitched and turned, so quads aligned to the world axes would not look square.
  Camera* cam = MakeCamera({0, 5, -10}, {25, 15, 0});
  ParticleSystem* ps = Make({{0.0f, 3}});
  ps->main.startSize = 0.5f;
  ps->main.startColor = {0, 1, 0, 1};
  ps->shape.shapeType = ParticleShapeType::Sphere;
  ps->Play();
  const DrawList& list = Frame();
  ASSERT_EQ(list.triangleCount(), 6u);
  // Three particles of two triangles each: six consecutive indices make up one quad, whose screen
  // box is collected here.
  for (size_t q = 0; q < 3; ++q) {
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (size_t k = 0; k < 6; ++k) {
      const glm::vec2 p = list.vertices[list.indices[q * 6 + k]].position;
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
    EXPECT_NEAR(hi.x - lo.x, hi.y - lo.y, 0.05f) << "a square on screen";
    // A quad collapsed to a point would also have equal sides, so a minimum size is required.
    EXPECT_GT(hi.x - lo.x, 5.0f);
  }
  (void)cam;
}

}  // namespace
}  // namespace render_test
