#pragma once
// Particles emitted from a shape, moved by their start velocity and gravity, coloured over
// their lifetime and drawn as camera-facing squares with the renderer's first material (none:
// plain colour). Simulated in the component's frame callback on scaled time, or real time with
// main.useUnscaledTime; Play, Stop, Pause and Clear act on the systems below it as well unless
// told otherwise, like the engine the game was written for.
#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

namespace engine {

enum class ParticleSimulationSpace { Local = 0, World = 1 };
enum class ParticleShapeType { Sphere = 0, Cone = 1, Point = 2 };
enum class ParticleStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

class ParticleSystem : public Renderer {
 public:
  struct MainModule {
    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    float startDelay = 0.0f;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    glm::vec4 startColor{1.0f};
    float gravityModifier = 0.0f;  // times 9.81 downward
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    bool useUnscaledTime = false;
    int maxParticles = 1000;
    void Reflect(FieldVisitor& v);
  };
  struct Burst {
    float time = 0.0f;  // into each cycle
    int count = 30;
    void Reflect(FieldVisitor& v) {
      Visit(v, "time", time);
      Visit(v, "count", count);
    }
  };
  struct EmissionModule {
    bool enabled = true;
    float rateOverTime = 10.0f;
    std::vector<Burst> bursts;
    void Reflect(FieldVisitor& v);
  };
  struct ShapeModule {
    bool enabled = true;
    ParticleShapeType shapeType = ParticleShapeType::Cone;  // a cone opens along local +z
    float radius = 1.0f;
    float angle = 25.0f;  // cone half angle, degrees
    void Reflect(FieldVisitor& v);
  };
  struct ColorOverLifetimeModule {
    bool enabled = false;
    Gradient color;
    void Reflect(FieldVisitor& v);
  };
  struct Particle {
    glm::vec3 position;  // in the simulation space
    glm::vec3 velocity;
    float age;
    float lifetime;
    float size;
    glm::vec4 color;
  };

  MainModule main;
  EmissionModule emission;
  ShapeModule shape;
  ColorOverLifetimeModule colorOverLifetime;
  std::uint32_t randomSeed = 0;  // 0: a seed of its own per system
  // False when something else draws the particles (a UI graphic, on a canvas): the scene's
  // cameras leave them alone, the simulation runs as before.
  bool sceneDrawn = true;

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true,
            ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  // Emits now, whether playing or not.
  void Emit(int count);
  // Advances by `seconds` (what the frame callback does with the frame's time).
  void Simulate(float seconds);

  // Playing: started and not stopped, and not finished (a one-shot system finishes when its
  // duration is over and its last particle has died).
  bool isPlaying() const { return state_ == State::Playing; }
  bool isPaused() const { return state_ == State::Paused; }
  bool isStopped() const { return state_ == State::Stopped && particles_.empty(); }
  bool isEmitting() const;
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  // Seconds into the current cycle.
  float time() const { return std::max(cycleTime_, 0.0f); }
  glm::vec4 ParticleColor(const Particle& p) const;

  void Reflect(FieldVisitor& v) override;
  void Collect(ScenePass& pass) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  enum class State { Stopped, Playing, Paused };
  template <class Fn>
  void ForTree(bool withChildren, Fn fn);
  void Spawn();
  float Uniform();
  void EmitOver(float from, float to);

  State state_ = State::Stopped;
  float cycleTime_ = 0.0f;
  float emitCarry_ = 0.0f;
  std::vector<Particle> particles_;
  std::minstd_rand rng_;
};

}  // namespace engine
