/*
 * Gives each test a fresh Runtime together with registered types, an empty probe log and the
 * fixtures folder as root. Documents reach the components through their Reflect methods, whose
 * strings are the keys a document uses. Probe writes to the shared log as the engine wakes it, so
 * a test can compare that log with an exact order of events.
 */
#pragma once
// Test-only components covering every kind of serialized field, and a fixture with a runtime
// whose assets root is the fixtures folder.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetPaths.h"
#include "engine/assets/EnumNames.h"
#include "engine/assets/SceneManager.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Runtime.h"

namespace assets_test {

using namespace engine;

// Every field kind a document can hold.
class Gizmo : public Component {
 public:
  enum class Shape { Ring = 0, Square = 1, Star = 2 };
  struct Slot {
    std::string label;
    int count = 0;
    glm::vec4 tint{1.0f};
    Ref<GameObject> marker;
    // Reading and writing both go through this one method, so a field without a Visit line is
    // neither loaded nor saved.
    void Reflect(FieldVisitor& v) {
      Visit(v, "label", label);
      Visit(v, "count", count);
      Visit(v, "tint", tint);
      Visit(v, "marker", marker);
    }
  };

  // ExpectFullScene relies on the defaults of count, label, size and steps for a gizmo whose
  // document leaves them out.
  int count = 0;
  float speed = 1.0f;
  double weight = 0.0;
  bool visible = true;
  std::string label = "gizmo";
  glm::vec2 size{1.0f};
  glm::vec3 offset{0.0f};
  glm::vec4 colour{1.0f};
  glm::quat tilt{1.0f, 0.0f, 0.0f, 0.0f};
  Shape shape = Shape::Ring;
  std::vector<int> steps;
  // std::vector<bool> hands out proxies instead of bool references, so it is a case apart from the
  // other lists.
  std::vector<bool> flags;
  std::vector<Slot> slots;
  // The base type fits any component, so a document can pick one with a "component" key beside
  // "ref" or "template".
  Ref<Component> anyPeer;
  Ref<GameObject> target;
  Ref<Transform> anchor;
  Ref<Gizmo> twin;

  void Reflect(FieldVisitor& v) override {
    Visit(v, "count", count);
    Visit(v, "speed", speed);
    Visit(v, "weight", weight);
    Visit(v, "visible", visible);
    Visit(v, "label", label);
    Visit(v, "size", size);
    Visit(v, "offset", offset);
    Visit(v, "colour", colour);
    Visit(v, "tilt", tilt);
    Visit(v, "shape", shape);
    Visit(v, "steps", steps);
    Visit(v, "flags", flags);
    Visit(v, "slots", slots);
    Visit(v, "anyPeer", anyPeer);
    Visit(v, "target", target);
    Visit(v, "anchor", anchor);
    Visit(v, "twin", twin);
  }
};

// The static outlives a single test, so AssetTest::SetUp clears it.
inline std::vector<std::string>& ProbeLog() {
  static std::vector<std::string> log;
  return log;
}

// Logs its lifecycle with what it sees of its fields at that moment.
class Probe : public Component {
 public:
  std::string label = "?";
  Ref<Probe> peer;
  void Reflect(FieldVisitor& v) override {
    Visit(v, "label", label);
    Visit(v, "peer", peer);
  }

 protected:
  void Awake() override {
    // An unset peer logs "-". A label such as "d" shows that the reference was bound and that the
    // peer's own fields were already read.
    ProbeLog().push_back(label + ".Awake(peer=" + (peer ? peer->label : std::string("-")) + ")");
  }
  void OnEnable() override { ProbeLog().push_back(label + ".OnEnable"); }
  void Start() override { ProbeLog().push_back(label + ".Start"); }
};

// Inherits Probe's fields and logging, so only its place in the wake order differs: -10 puts it
// ahead of plain probes, even of its own parent.
class EarlyProbe : public Probe {
 public:
  int ExecutionOrder() const override { return -10; }
};

inline std::string FixturesDir() {
  // The macro must expand to a string literal, because the two parts are joined as adjacent
  // literals.
  return RINGSORT_SOURCE_DIR "/tests/engine/assets/fixtures";
}

// Runs before each AssetTest test, so registering the same types again in one process has to be
// harmless.
inline void RegisterTestTypes() {
  ComponentRegistry::Global().Register<Gizmo>();
  ComponentRegistry::Global().Register<Probe>();
  ComponentRegistry::Global().Register<EarlyProbe>();
  EnumNames::Register<Gizmo::Shape>({{"Ring", Gizmo::Shape::Ring},
                                     {"Square", Gizmo::Shape::Square},
                                     {"Star", Gizmo::Shape::Star}});
}

class AssetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTestTypes();
    ProbeLog().clear();
    AssetPaths::SetRoot(FixturesDir());
    runtime = std::make_unique<Runtime>();
    runtime->Install<SceneManager>();
    runtime->Install<TemplateLibrary>();
  }
  void TearDown() override {
    // The runtime is destroyed while the root it worked with is still set.
    runtime.reset();
    AssetPaths::SetRoot({});
  }
  // A scene that is already running, as when a document is loaded during play.
  Scene& RunningScene() {
    Scene& s = runtime->CreateScene("Play");
    runtime->ActivateScene(s);
    return s;
  }

  std::unique_ptr<Runtime> runtime;
};

}  // namespace assets_test
