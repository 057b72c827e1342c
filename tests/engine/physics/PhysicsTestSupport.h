/*
 * Sets up a runtime with one active scene, so that a test body can place colliders and query them
 * at once. The fixture's constructor registers the component types, installs the physics world and
 * activates the scene; Object and Box then fill it, and Step advances it by whole physics steps.
 * The log sink and the layer names are shared by the whole process, so LogCapture and the
 * fixture's destructor put them back. ContactLog turns trigger callbacks into short strings
 * stamped with the frame number, which lets a test compare a whole sequence of contacts as one
 * text.
 */
#pragma once
// A running scene with the physics components registered, helpers to place colliders, and a
// component that records the trigger contacts it hears.
#include <gtest/gtest.h>

#include <functional>

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/RenderComponents.h"

namespace physics_test {

using namespace engine;

// Measures the length of the difference, not each axis alone; a gap of exactly eps still counts as
// near.
inline bool Near(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
  return glm::length(a - b) <= eps;
}

inline std::string Str(const glm::vec3& v) {
  return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

// Diverts the log for as long as it lives. Messages are not passed on to the previous sink, and
// levels other than error and warning are dropped. Captures that overlap must end in reverse
// order, or an outdated sink is put back.
class LogCapture {
 public:
  LogCapture() {
    previous_ = Log::SetSink([this](LogLevel level, const std::string& msg) {
      if (level == LogLevel::Error) errors.push_back(msg);
      if (level == LogLevel::Warning) warnings.push_back(msg);
    });
  }
  ~LogCapture() { Log::SetSink(std::move(previous_)); }
  // The sink holds a pointer to this object, so a copy would not receive messages and its
  // destructor would restore the sink a second time.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  std::vector<std::string> errors, warnings;

 private:
  Log::Sink previous_;
};

// Notes "enter Other@3" (the other collider's object and the physics step).
class ContactLog : public Component, public ITriggerHandler {
 public:
  std::vector<std::string> events;
  std::function<void(Collider&)> onEnter;
  void OnTriggerEnter(Collider& other) override {
    Note("enter", other);
    // Runs after the event is noted, so whatever the hook causes is logged behind it. The test is
    // needed because calling an empty std::function throws.
    if (onEnter) onEnter(other);
  }
  void OnTriggerStay(Collider& other) override { Note("stay", other); }
  void OnTriggerExit(Collider& other) override { Note("exit", other); }
  std::string Joined() const {
    std::string s;
    // The space goes in front of every event but the first: "enter A@1" and "stay A@2" give "enter
    // A@1 stay A@2".
    for (const auto& e : events) s += (s.empty() ? "" : " ") + e;
    return s;
  }

 private:
  void Note(const char* what, Collider& other) {
    events.push_back(std::string(what) + " " + other.gameObject().name() + "@" +
                     std::to_string(Runtime::Current().time().frameCount));
  }
};

class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest() {
    RegisterRenderComponents(ComponentRegistry::Global());
    RegisterPhysicsComponents(ComponentRegistry::Global());
    ComponentRegistry::Global().Register<ContactLog>();
    rt.Install<PhysicsWorld>();
    rt.ActivateScene(scene);
  }
  // The name table is static and outlives the fixture, so a renamed layer would leak into the next
  // test.
  ~PhysicsTest() override { LayerMask::ResetLayerNames(); }

  GameObject* Object(const std::string& name, const glm::vec3& position, int layer = 0) {
    GameObject* go = scene.CreateObject(name);
    go->transform().SetPosition(position);
    go->SetLayer(layer);
    return go;
  }
  BoxCollider* Box(const std::string& name, const glm::vec3& position,
                   const glm::vec3& size = glm::vec3(1.0f), int layer = 0) {
    auto* box = Object(name, position, layer)->AddComponent<BoxCollider>();
    box->SetSize(size);
    return box;
  }
  // One physics step per frame: frames of exactly the fixed step.
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) rt.Frame(0.02f);
  }
  static std::string NameOf(const RaycastHit& hit) {
    // The object is null for a hit that met nothing or whose collider is gone.
    return hit.gameObject() ? hit.gameObject()->name() : "";
  }
  // The object hit first along the ray, or "".
  static std::string First(const glm::vec3& origin, const glm::vec3& direction,
                           int mask = Physics::DefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
                           float maxDistance = Physics::Infinity) {
    RaycastHit hit;
    if (!Physics::Raycast(origin, direction, hit, maxDistance, mask, triggers)) return "";
    return NameOf(hit);
  }

  Runtime rt;
  // Must stay below rt: members are initialised in the order they are declared, and the scene is
  // made by the runtime.
  Scene& scene = rt.CreateScene("Physics");
};

}  // namespace physics_test
