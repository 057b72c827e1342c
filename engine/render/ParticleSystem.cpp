/*
 * Simulates particles on the CPU and hands them to the scene pass as billboards. Update calls
 * Simulate, which first ages and moves the live particles, then advances the emission clock and
 * lets EmitOver create new ones through Spawn. state_ gates this: Play starts or resumes the
 * clock, Pause freezes everything, and Stop ends emission while live particles run out unless they
 * are cleared. Collect only reads the result.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/ScenePass.h"

namespace engine {
namespace {
constexpr float kGravity = 9.81f;
std::uint32_t g_nextSeed = 1;
}  // namespace

void ParticleSystem::MainModule::Reflect(FieldVisitor& v) {
  Visit(v, "duration", duration);
  Visit(v, "loop", loop);
  Visit(v, "playOnAwake", playOnAwake);
  Visit(v, "startDelay", startDelay);
  Visit(v, "startLifetime", startLifetime);
  Visit(v, "startSpeed", startSpeed);
  Visit(v, "startSize", startSize);
  Visit(v, "startColor", startColor);
  Visit(v, "gravityModifier", gravityModifier);
  Visit(v, "simulationSpace", simulationSpace);
  Visit(v, "useUnscaledTime", useUnscaledTime);
  Visit(v, "maxParticles", maxParticles);
}

void ParticleSystem::EmissionModule::Reflect(FieldVisitor& v) {
  Visit(v, "enabled", enabled);
  Visit(v, "rateOverTime", rateOverTime);
  Visit(v, "bursts", bursts);
}

void ParticleSystem::ShapeModule::Reflect(FieldVisitor& v) {
  Visit(v, "enabled", enabled);
  Visit(v, "shapeType", shapeType);
  Visit(v, "radius", radius);
  Visit(v, "angle", angle);
}

void ParticleSystem::ColorOverLifetimeModule::Reflect(FieldVisitor& v) {
  Visit(v, "enabled", enabled);
  Visit(v, "color", color);
}

void ParticleSystem::Reflect(FieldVisitor& v) {
  Renderer::Reflect(v);
  Visit(v, "main", main);
  Visit(v, "emission", emission);
  Visit(v, "shape", shape);
  Visit(v, "colorOverLifetime", colorOverLifetime);
  // The seed is visited as an int and cast back; a seed above the int range shows as negative but
  // returns to the same value.
  int seed = static_cast<int>(randomSeed);
  Visit(v, "randomSeed", seed);
  randomSeed = static_cast<std::uint32_t>(seed);
}

template <class Fn>
void ParticleSystem::ForTree(bool withChildren, Fn fn) {
  fn(*this);
  if (!withChildren) return;
  // The lookup can return this system as well, which has already been handled, so it is skipped.
  for (ParticleSystem* ps : GetComponentsInChildren<ParticleSystem>(true))
    if (ps != this) fn(*ps);
}

void ParticleSystem::Awake() {
  Renderer::Awake();
  // A randomSeed of 0 means take the next number from the shared counter, so that systems without
  // a seed differ from each other. Seeding happens only here, so a later change of randomSeed does
  // not restart the sequence.
  rng_.seed(randomSeed != 0 ? randomSeed : g_nextSeed++);
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  // Children are left out because each child system gets its own OnEnable.
  if (main.playOnAwake && state_ == State::Stopped) Play(false);
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  // A deactivated effect starts over when it is shown again.
  state_ = State::Stopped;
  particles_.clear();
}

void ParticleSystem::Play(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& ps) {
    if (ps.state_ == State::Playing) return;
    // Resuming from a pause keeps the clock and the carry; only a stopped system starts over. A
    // start delay of 0.5 sets the clock to -0.5, and emission begins once it passes 0.
    if (ps.state_ == State::Stopped) {
      ps.cycleTime_ = -std::max(ps.main.startDelay, 0.0f);
      ps.emitCarry_ = 0.0f;
      ps.particles_.reserve(static_cast<size_t>(std::max(ps.main.maxParticles, 0)));
    }
    ps.state_ = State::Playing;
  });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
  ForTree(withChildren, [behavior](ParticleSystem& ps) {
    ps.state_ = State::Stopped;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) ps.particles_.clear();
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& ps) {
    if (ps.state_ == State::Playing) ps.state_ = State::Paused;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& ps) { ps.particles_.clear(); });
}

// Also true during the start delay, when the clock is still negative.
bool ParticleSystem::isEmitting() const {
  return state_ == State::Playing && (main.loop || cycleTime_ < main.duration);
}

float ParticleSystem::Uniform() {
  return std::uniform_real_distribution<float>(0.0f, 1.0f)(rng_);
}

void ParticleSystem::Spawn() {
  // At the limit a spawn is dropped, not queued. A negative limit counts as 0.
  if (particles_.size() >= static_cast<size_t>(std::max(main.maxParticles, 0))) return;
  glm::vec3 pos(0.0f), dir(0.0f, 0.0f, 1.0f);
  if (shape.enabled) {
    const float turn = 2.0f * glm::pi<float>() * Uniform();
    switch (shape.shapeType) {
      case ParticleShapeType::Sphere: {
        // A uniform height combined with a uniform turn spreads directions evenly over the sphere;
        // a uniform polar angle would crowd the poles.
        const float z = 2.0f * Uniform() - 1.0f;
        const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
        dir = glm::vec3(ring * std::cos(turn), ring * std::sin(turn), z);
        // The cube root fills the volume evenly: half the radius encloses an eighth of the volume,
        // and a draw of 0.125 gives 0.5.
        pos = dir * shape.radius * std::cbrt(Uniform());
        break;
      }
      case ParticleShapeType::Cone: {
        // Particles leave the base disc tilted outward in proportion to how far out they start.
        const float f = std::sqrt(Uniform());
        // Limited to 89 degrees because the tangent grows without bound toward 90.
        const float spread = std::tan(glm::radians(std::clamp(shape.angle, 0.0f, 89.0f)));
        pos = glm::vec3(std::cos(turn), std::sin(turn), 0.0f) * (f * shape.radius);
        dir = glm::normalize(
            glm::vec3(std::cos(turn) * f * spread, std::sin(turn) * f * spread, 1.0f));
        break;
      }
      case ParticleShapeType::Point:
        break;
    }
  }
  Particle p;
  p.age = 0.0f;
  // Kept above 0 because ParticleColor divides by it.
  p.lifetime = std::max(main.startLifetime, 1e-4f);
  p.size = main.startSize;
  p.color = main.startColor;
  // World particles are placed once and stay behind when the object moves; local ones are
  // transformed in Collect and follow it.
  if (main.simulationSpace == ParticleSimulationSpace::World) {
    p.position = transform().TransformPoint(pos);
    p.velocity = transform().TransformDirection(dir) * main.startSpeed;
  } else {
    p.position = pos;
    p.velocity = dir * main.startSpeed;
  }
  particles_.push_back(p);
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) Spawn();
}

// Covers the clock from `from` up to but not including `to`, so a burst on the border of two steps
// fires once. The part before 0 is start delay and emits nothing.
void ParticleSystem::EmitOver(float from, float to) {
  from = std::max(from, 0.0f);
  if (to <= from) return;
  for (const Burst& b : emission.bursts)
    if (b.time >= from && b.time < to) Emit(b.count);
  // The fraction is carried between steps. At rate 10 and steps of 0.016 s each step adds 0.16, so
  // the seventh reaches 1.12, emits one particle and keeps 0.12.
  emitCarry_ += emission.rateOverTime * (to - from);
  const int n = static_cast<int>(std::floor(emitCarry_));
  emitCarry_ -= static_cast<float>(n);
  Emit(n);
}

void ParticleSystem::Simulate(float dt) {
  if (state_ == State::Paused || dt < 0.0f) return;
  glm::vec3 gravity(0.0f, -kGravity * main.gravityModifier, 0.0f);
  // Gravity is a world direction, so it is turned into the object's frame; otherwise a tilted
  // object would make its particles fall sideways.
  if (main.simulationSpace == ParticleSimulationSpace::Local && main.gravityModifier != 0.0f)
    gravity = transform().InverseTransformDirection(gravity);
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // The last particle fills the gap, which is cheap but changes the order. i stays put so that
      // the moved particle gets its step too.
      p = particles_.back();
      particles_.pop_back();
      continue;
    }
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    ++i;
  }
  // A stopped system gets this far, so its remaining particles still age and move.
  if (state_ != State::Playing) return;
  // The lower limit keeps the loop below finite when the duration is 0.
  const float duration = std::max(main.duration, 1e-3f);
  float from = cycleTime_;
  cycleTime_ += dt;
  // One long step may span several cycles. With duration 1, a clock at 0.9 and dt = 1.3, it emits
  // over 0.9 to 1, then 0 to 1, then 0 to 0.2.
  for (;;) {
    const float to = std::min(cycleTime_, duration);
    if (emission.enabled && to > 0.0f) EmitOver(from, to);
    if (cycleTime_ < duration) break;
    if (!main.loop) {
      // The clock rests at the end, so later steps have an empty range and emit nothing.
      cycleTime_ = duration;
      break;
    }
    cycleTime_ -= duration;
    from = 0.0f;
    if (cycleTime_ <= 0.0f) break;
  }
  // A one-shot effect stops itself once its last particle is gone, after which Play can start it
  // again; Play ignores a system that is still playing.
  if (!main.loop && cycleTime_ >= duration && particles_.empty()) state_ = State::Stopped;
}

void ParticleSystem::Update() {
  Simulate(main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

glm::vec4 ParticleSystem::ParticleColor(const Particle& p) const {
  if (!colorOverLifetime.enabled) return p.color;
  // Simulate removes a particle once its age reaches its lifetime, so the ratio stays below 1.
  return p.color * colorOverLifetime.color.Evaluate(p.age / p.lifetime);
}

void ParticleSystem::Collect(ScenePass& pass) {
  if (!sceneDrawn || particles_.empty()) return;
  // Only the first material is used for the billboards; without one the pass receives null.
  const Material* material = sharedMaterials().empty() ? nullptr : sharedMaterials().front().get();
  const bool local = main.simulationSpace == ParticleSimulationSpace::Local;
  const glm::mat4& toWorld = transform().localToWorldMatrix();
  for (const Particle& p : particles_) {
    const glm::vec3 world = local ? glm::vec3(toWorld * glm::vec4(p.position, 1.0f)) : p.position;
    pass.AddBillboard(world, p.size, ParticleColor(p), material, sortingOrder);
  }
}

}  // namespace engine
