// The lifecycle order the game relies on, as a table of set-ups and the callbacks they yield.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

using namespace engine;

namespace {

// Shared by every Recorder in the process. A runtime that ends can still log callbacks after a
// test's last check, which is why SetUp clears it.
std::vector<std::string> g_log;

// Logs each callback as tag, dot, callback name, so a whole lifecycle can be compared as one
// string.
class Recorder : public Component {
 public:
  std::string tagName = "?";
  int order = 0;
  bool throwInAwake = false;
  int ExecutionOrder() const override { return order; }
  // The clone test depends on the tag being copied before the clone wakes: its first entry is
  // T.Awake, not ?.Awake.
  void Reflect(FieldVisitor& v) override {
    Visit(v, "tagName", tagName);
    Visit(v, "order", order);
  }

 protected:
  void Awake() override {
    // Logged before the throw, so a failing Awake still leaves its entry.
    g_log.push_back(tagName + ".Awake");
    if (throwInAwake) throw std::runtime_error("boom");
  }
  void OnEnable() override { g_log.push_back(tagName + ".OnEnable"); }
  void Start() override { g_log.push_back(tagName + ".Start"); }
  void FixedUpdate() override { g_log.push_back(tagName + ".FixedUpdate"); }
  void Update() override { g_log.push_back(tagName + ".Update"); }
  void LateUpdate() override { g_log.push_back(tagName + ".LateUpdate"); }
  void OnDisable() override { g_log.push_back(tagName + ".OnDisable"); }
  void OnDestroy() override { g_log.push_back(tagName + ".OnDestroy"); }
};

// Tag and order are set only after AddComponent returns. On an active object in a running scene,
// Awake and OnEnable have run by then with the default values.
Recorder* AddRecorder(GameObject* go, const std::string& tag, int order = 0) {
  auto* r = go->AddComponent<Recorder>();
  r->tagName = tag;
  r->order = order;
  return r;
}

std::string Join(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& e : v) s += (s.empty() ? "" : " ") + e;
  return s;
}

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_log.clear();
    ComponentRegistry::Global().Register<Recorder>();
    // Frames of 1/50 s give exactly one fixed step each.
  }
  // Empties the log as it reads it, so each expectation covers just the callbacks since the
  // previous Take; an empty string means that none ran.
  std::string Take() {
    std::string s = Join(g_log);
    g_log.clear();
    return s;
  }
  Runtime rt;
  Scene& scene = rt.CreateScene("Test");
};

TEST_F(LifecycleTest, SceneStartWakesParentsFirstThenRunsTheFrameInOrder) {
  auto* a = scene.CreateObject("A");
  auto* b = scene.CreateObject("B", &a->transform());
  // The child gets its recorder before the parent does, so the expected order can only come from
  // the hierarchy, not from the order in which components were added.
  AddRecorder(b, "B");
  AddRecorder(a, "A");
  EXPECT_EQ(Take(), "") << "nothing wakes before the scene runs";
  rt.ActivateScene(scene);
  EXPECT_EQ(Take(), "A.Awake A.OnEnable B.Awake B.OnEnable");
  // The first frame runs every Start before the fixed step, and each phase finishes for all
  // components before the next begins.
  rt.Frame(0.02f);
  EXPECT_EQ(Take(),
            "A.Start B.Start A.FixedUpdate B.FixedUpdate A.Update B.Update A.LateUpdate B.LateUpdate");
}

TEST_F(LifecycleTest, ExecutionOrderWakesEarlyComponentsFirst) {
  auto* a = scene.CreateObject("A");
  AddRecorder(a, "late", 0);
  auto* b = scene.CreateObject("B");
  // The lower order wins although this object was created second. Each component is woken and
  // enabled as a pair before the next one wakes.
  AddRecorder(b, "early", -100);
  rt.ActivateScene(scene);
  EXPECT_EQ(Take(), "early.Awake early.OnEnable late.Awake late.OnEnable");
  // A frame of zero length adds no time for a fixed step, so no FixedUpdate appears in the log.
  rt.Frame(0.0f);
  EXPECT_EQ(Take(), "early.Start late.Start early.Update late.Update early.LateUpdate late.LateUpdate");
}

// One row of the table: the two starting flags and the log expected after each of three steps. A
// wrong callback therefore shows up at the step where it happened.
struct ActivationCase {
  const char* name;
  bool childStartsActive;
  bool componentEnabled;
  const char* afterStart;     // callbacks when the scene starts
  const char* afterActivate;  // after child.SetActive(true) (no-op when already active)
  const char* afterFrame;     // the following frame, Update phase only is recorded
};

class ActivationTable : public LifecycleTest, public ::testing::WithParamInterface<ActivationCase> {};

// Both flags are set before the scene runs, so the first check shows what activation of the scene
// alone causes.
TEST_P(ActivationTable, CallbacksFollowActiveAndEnabledFlags) {
  const auto& p = GetParam();
  auto* root = scene.CreateObject("Root");
  auto* child = scene.CreateObject("Child", &root->transform());
  child->SetActive(p.childStartsActive);
  auto* r = AddRecorder(child, "C");
  r->SetEnabled(p.componentEnabled);
  rt.ActivateScene(scene);
  EXPECT_EQ(Take(), p.afterStart);
  child->SetActive(true);
  EXPECT_EQ(Take(), p.afterActivate);
  rt.Frame(0.0f);
  EXPECT_EQ(Take(), p.afterFrame);
}

// The object's active flag decides when Awake runs, and the component's enabled flag decides
// whether OnEnable, Start and the updates follow. In the last row nothing happens at scene start,
// SetActive brings C.Awake alone, and the frame adds nothing. The row name becomes the test's
// suffix, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ActivationTable,
    ::testing::Values(
        ActivationCase{"active_enabled", true, true, "C.Awake C.OnEnable", "",
                       "C.Start C.Update C.LateUpdate"},
        ActivationCase{"inactive_wakes_on_first_activation", false, true, "",
                       "C.Awake C.OnEnable", "C.Start C.Update C.LateUpdate"},
        ActivationCase{"disabled_component_wakes_but_never_starts", true, false, "C.Awake", "", ""},
        ActivationCase{"inactive_and_disabled", false, false, "", "C.Awake", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LifecycleTest, WakeRunsOnceAcrossDeactivationAndStartOnlyOnce) {
  auto* go = scene.CreateObject("Go");
  AddRecorder(go, "X");
  rt.ActivateScene(scene);
  rt.Frame(0.0f);
  // Throws away the wake and first-frame entries, so what follows shows only the effect of
  // switching the object off and on. Switching on again brings OnEnable but no second Awake or
  // Start.
  Take();
  go->SetActive(false);
  EXPECT_EQ(Take(), "X.OnDisable");
  rt.Frame(0.0f);
  EXPECT_EQ(Take(), "") << "inactive objects get no frame callbacks";
  go->SetActive(true);
  EXPECT_EQ(Take(), "X.OnEnable");
  rt.Frame(0.0f);
  EXPECT_EQ(Take(), "X.Update X.LateUpdate");
}

TEST_F(LifecycleTest, ParentDeactivationDisablesChildrenAndActiveInHierarchyFollows) {
  auto* p = scene.CreateObject("P");
  auto* c = scene.CreateObject("C", &p->transform());
  AddRecorder(c, "C");
  rt.ActivateScene(scene);
  Take();
  p->SetActive(false);
  // The child's own flag is untouched; only the combined state follows the parent. That is how the
  // child comes back by itself when the parent does.
  EXPECT_TRUE(c->activeSelf());
  EXPECT_FALSE(c->activeInHierarchy());
  EXPECT_EQ(Take(), "C.OnDisable");
  p->SetActive(true);
  EXPECT_TRUE(c->activeInHierarchy());
  EXPECT_EQ(Take(), "C.OnEnable");
}

TEST_F(LifecycleTest, AddComponentOnActiveObjectWakesAtOnceAndStartsNextFrame) {
  rt.ActivateScene(scene);
  auto* go = scene.CreateObject("Go");
  AddRecorder(go, "N");
  // tagName is set after AddComponent returned, so Awake saw the default name.
  EXPECT_EQ(Take(), "?.Awake ?.OnEnable");
  rt.Frame(0.0f);
  EXPECT_EQ(Take(), "N.Start N.Update N.LateUpdate");
}

TEST_F(LifecycleTest, CloneWakesBeforeReturnAndStartsAfterTheCallerFinishedSetUp) {
  Scene& templates = rt.templates();
  auto* tpl = templates.CreateObject("Tpl");
  AddRecorder(tpl, "T");
  auto* inactiveChild = templates.CreateObject("Hidden", &tpl->transform());
  inactiveChild->SetActive(false);
  AddRecorder(inactiveChild, "H");
  EXPECT_EQ(Take(), "") << "templates never wake";
  rt.ActivateScene(scene);
  // The clone wakes inside this call, while Start waits for the next frame. The caller can thus
  // set fields in between, and the new tag shows up from Start on. The hidden child is copied with
  // its inactive flag and logs nothing.
  auto* clone = scene.Instantiate(*tpl);
  EXPECT_EQ(Take(), "T.Awake T.OnEnable");
  EXPECT_EQ(clone->name(), "Tpl(Clone)");
  clone->GetComponent<Recorder>()->tagName = "Configured";
  rt.Frame(0.0f);
  EXPECT_EQ(Take(), "Configured.Start Configured.Update Configured.LateUpdate");
  // Stops the test here if the child is missing, since the next line dereferences the result.
  ASSERT_NE(clone->transform().Find("Hidden"), nullptr);
  EXPECT_FALSE(clone->transform().Find("Hidden")->gameObject().activeSelf());
}

TEST_F(LifecycleTest, DestroyHappensAtTheFrameEndAndClearsHandles) {
  auto* go = scene.CreateObject("Go");
  auto* child = scene.CreateObject("Child", &go->transform());
  AddRecorder(go, "G");
  AddRecorder(child, "K");
  rt.ActivateScene(scene);
  rt.Frame(0.0f);
  Take();
  Ref<GameObject> ref(go);
  // Points at the child's component, although only the parent is destroyed below, to show that
  // handles into the whole subtree are cleared.
  Ref<Recorder> cref(child->GetComponent<Recorder>());
  // Only marks the object. The callbacks come at the end of the next frame: OnDisable for parent
  // and child first, then OnDestroy for both.
  Destroy(go);
  EXPECT_TRUE(go->isDestroyed());
  EXPECT_TRUE(ref) << "memory stays valid until the frame ends";
  EXPECT_EQ(Take(), "");
  rt.Frame(0.0f);
  // A destroyed object still finishes the frame it was destroyed in.
  EXPECT_EQ(Take(),
            "G.Update K.Update G.LateUpdate K.LateUpdate G.OnDisable K.OnDisable G.OnDestroy K.OnDestroy");
  EXPECT_FALSE(ref);
  EXPECT_FALSE(cref);
  EXPECT_EQ(scene.objectCount(), 0u);
}

TEST_F(LifecycleTest, DestroyDuringUpdateKeepsTheIterationValid) {
  // Destroys and creates objects in the middle of the Update pass, which must neither skip the
  // marked objects nor start the new one in the same frame.
  class Killer : public Component {
   public:
    std::vector<GameObject*> victims;

   protected:
    void Update() override {
      for (auto* v : victims) Destroy(v);
      // The pointers are raw and their objects go at the end of the frame, so a later Update must
      // not find them here.
      victims.clear();
      auto* fresh = scene().CreateObject("Fresh");
      AddRecorder(fresh, "F");
    }
  };
  auto* k = scene.CreateObject("K")->AddComponent<Killer>();
  for (int i = 0; i < 3; ++i) {
    auto* v = scene.CreateObject("V" + std::to_string(i));
    AddRecorder(v, "V" + std::to_string(i));
    k->victims.push_back(v);
  }
  rt.ActivateScene(scene);
  rt.Frame(0.0f);
  std::string log = Take();
  EXPECT_NE(log.find("V2.Update"), std::string::npos) << "destroyed objects finish the frame";
  EXPECT_EQ(log.find("F.Start"), std::string::npos) << "objects made in Update start next frame";
  EXPECT_NE(log.find("V0.OnDestroy"), std::string::npos);
}

TEST_F(LifecycleTest, ExceptionInOneCallbackIsLoggedWithThePathAndOthersGoOn) {
  std::vector<std::string> errors;
  // SetSink returns the sink it replaces. That one has to be put back before the test ends,
  // because this lambda holds errors by reference.
  auto old = Log::SetSink([&](LogLevel level, const std::string& msg) {
    if (level == LogLevel::Error) errors.push_back(msg);
  });
  auto* p = scene.CreateObject("Panel");
  auto* bad = AddRecorder(scene.CreateObject("Bad", &p->transform()), "Bad");
  // Set before ActivateScene, which is where Awake runs.
  bad->throwInAwake = true;
  AddRecorder(scene.CreateObject("Good", &p->transform()), "Good");
  rt.ActivateScene(scene);
  Log::SetSink(old);
  // A throw in Awake does not hold back the same component's OnEnable, nor its sibling's
  // callbacks.
  EXPECT_EQ(Take(), "Bad.Awake Bad.OnEnable Good.Awake Good.OnEnable");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("/Panel/Bad"), std::string::npos);
  EXPECT_NE(errors[0].find("boom"), std::string::npos);
}

TEST_F(LifecycleTest, FixedStepRunsAtFiftyHertzAndStopsAtTimeScaleZero) {
  struct Counter : Component {
    int fixed = 0, frames = 0;
    void FixedUpdate() override { ++fixed; }
    void Update() override { ++frames; }
  };
  auto* c = scene.CreateObject("C")->AddComponent<Counter>();
  rt.ActivateScene(scene);
  // Sixty frames of 1/60 s make one second: 60 updates, but 50 fixed steps of 0.02 s.
  rt.RunFrames(60, 1.0f / 60.0f);
  EXPECT_EQ(c->frames, 60);
  EXPECT_EQ(c->fixed, 50);
  Time::SetTimeScale(0.0f);
  rt.RunFrames(30, 1.0f / 60.0f);
  EXPECT_EQ(c->fixed, 50);
  EXPECT_EQ(c->frames, 90) << "frames go on at time scale 0";
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
  EXPECT_GT(Time::unscaledDeltaTime(), 0.0f);
}

}  // namespace

namespace {

// Replaces its own scene from inside Update, while the runtime is still walking that scene's
// components. The rest of this method runs after the unload, so the component's memory has to last
// until the frame is over.
struct UnloadsItsScene : Component {
  void Update() override {
    Runtime& rt = Runtime::Current();
    Scene& next = rt.CreateScene("Next");
    // The tag is set while the new scene is still inactive, so the recorder wakes later under its
    // proper name.
    next.CreateObject("Fresh")->AddComponent<Recorder>()->tagName = "fresh";
    rt.UnloadScene(scene());
    rt.ActivateScene(next);
  }
};

TEST_F(LifecycleTest, AScenesOwnCallbackMayUnloadItAndTheFrameStillFinishes) {
  scene.CreateObject("Switcher")->AddComponent<UnloadsItsScene>();
  AddRecorder(scene.CreateObject("Old"), "old");
  rt.ActivateScene(scene);
  rt.Frame(0.0f);
  const std::string log = Take();
  EXPECT_NE(log.find("old.OnDisable"), std::string::npos) << "the old scene let go at once";
  EXPECT_NE(log.find("old.OnDestroy"), std::string::npos) << "and was freed after the frame";
  // Unlike a destroyed object, which finishes its frame, an unloaded scene gets no further phases.
  EXPECT_EQ(log.find("old.LateUpdate"), std::string::npos);
  ASSERT_EQ(rt.scenes().size(), 1u);
  EXPECT_EQ(rt.activeScene()->name(), "Next");
  rt.Frame(0.0f);
  EXPECT_NE(Take().find("fresh.Update"), std::string::npos);
}

}  // namespace
