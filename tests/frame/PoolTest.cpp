// Pools built by LPoolManager in a running scene: hand-out order, growth, holders and set-up
// errors.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SetupError.h"
#include "engine/ui/Canvas.h"
#include "frame/IPoolInit.h"
#include "frame/LPoolManager.h"
#include "frame/Pool.h"

using engine::GameObject;

namespace {

// Counts the pool's resets; the count is not serialized, so every copy starts at 0.
class PoolProbe : public engine::Component, public IPoolInit {
 public:
  // Goes up by one on each InitToPool call, which lets the tests tell a reset copy from one handed
  // out fresh.
  int inits = 0;
  void InitToPool() override {
    ++inits;
    // Records the object's own active flag at the moment of the reset, so a test can check
    // afterwards whether the reset came before the activation.
    activeDuringInit = gameObject().activeSelf();
  }
  bool activeDuringInit = false;
  // Hidden but in use, as a parked band copy is.
  bool held = false;
  bool IsHeldOutOfPool() const override { return held; }
};

// Absolute tolerance on the distance between two points, to absorb rounding when values pass
// through parent transforms.
bool Near(const glm::vec3& a, const glm::vec3& b) {
  return glm::length(a - b) < 1e-4f;
}

// Fixture for the pool tests. The usual order is template, then manager with its pools, then Wake,
// which makes the manager build. Set-up errors raised during the build reach the log, so the
// fixture collects them in errors_ for the tests to inspect.
class PoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ComponentRegistry::Global().Register<PoolProbe>("PoolTestProbe");
    // The sink captures this fixture, so it must not outlive the test; the returned previous sink
    // is kept for TearDown to put back.
    previousSink_ = engine::Log::SetSink([this](engine::LogLevel level, const std::string& msg) {
      // Lower levels are dropped, so the tests can demand an exact number of errors without being
      // upset by other log output.
      if (level == engine::LogLevel::Error) errors_.push_back(msg);
    });
  }
  // Without this, later log calls would run a lambda whose fixture has been destroyed.
  void TearDown() override { engine::Log::SetSink(previousSink_); }

  // Templates live in the runtime's template container, as they do when loaded from documents.
  GameObject* Template(const std::string& name) {
    GameObject* go = rt.templates().CreateObject(name);
    go->AddComponent<PoolProbe>();
    return go;
  }
  // The defaults describe the common case: a plain object pool that takes its objects back into
  // the queue.
  static Pool MakePool(GameObject* templ, int size, PoolType type = Obj, bool repeat = true) {
    Pool p;
    p.templateObj = templ;
    p.size = size;
    p.poolType = type;
    p.repeat = repeat;
    return p;
  }
  // Assigning the pools after AddComponent works because the scene isn't active yet, so the
  // manager hasn't woken. In a running scene the object has to be inactive first, as
  // DestroyingAnOlderManagerKeepsTheNewerPools does.
  LPoolManager* AddManager(std::vector<Pool> pools) {
    GameObject* go = scene.CreateObject("Managers");
    auto* m = go->AddComponent<LPoolManager>();
    m->pools = std::move(pools);
    return m;
  }
  engine::Canvas* AddCanvas(const std::string& name, engine::RenderMode mode,
                            engine::Transform* parent = nullptr) {
    auto* c = scene.CreateObject(name, parent)->AddComponent<engine::Canvas>();
    c->renderMode = mode;
    return c;
  }
  // Activates the scene and runs one frame. Canvases, managers and pools have to be in place
  // before this call.
  void Wake() {
    rt.ActivateScene(scene);
    rt.Frame(1 / 60.f);
  }
  // Joins the messages into one string, so that comparing it with "" prints the actual errors when
  // a build fails.
  std::string Errors() const {
    std::string s;
    for (const auto& e : errors_) s += e + "\n";
    return s;
  }

  engine::Runtime rt;
  // Refers to a scene created by rt, so rt must be declared, and thus constructed, before it.
  engine::Scene& scene = rt.CreateScene("Game");
  std::vector<std::string> errors_;
  engine::Log::Sink previousSink_;
};

// ---- Hand-out order ----
//
// Each case builds one pool and runs steps: "R" releases (at a position of its own), "D:X"
// deactivates object X. The pool's initial copies are P0, P1...; objects seen for the first time
// on a release are N0, N1... The release results, the final queue and the resets of every object
// are compared.
struct HandOutCase {
  // Also becomes part of the generated test's name, so it may hold only letters and digits and
  // must differ between cases.
  const char* name;
  int size;
  bool repeat;
  std::vector<std::string> steps;
  std::string released;
  std::string finalQueue;
  // Labels sort as text, so new copies (N) come before initial ones (P).
  std::string inits;  // "label:count" for every labelled object, in label order
};
// googletest finds this overload by argument type and prints the case by name instead of dumping
// its bytes.
void PrintTo(const HandOutCase& c, std::ostream* os) {
  *os << c.name;
}

class PoolHandOutTest : public PoolTest, public ::testing::WithParamInterface<HandOutCase> {};

// Replays the steps of a case against a real pool and translates objects into labels, so that the
// expected results can be written as short strings.
TEST_P(PoolHandOutTest, HandsOutHeadOrGrows) {
  const HandOutCase& c = GetParam();
  AddManager({MakePool(Template("Slot"), c.size, Obj, c.repeat)});
  Wake();
  ASSERT_EQ(Errors(), "");
  // Bound to the live pool, so the queue read at the end reflects the releases made in between.
  Pool& pool = *LPoolManager::dic.at("Slot");

  // Two directions are needed: object to label for naming what a release returned, and label to
  // object for the "D:" steps. The second map also gives the sorted order of the reset counts.
  std::map<GameObject*, std::string> label;
  std::map<std::string, GameObject*> byLabel;
  // Runs before any release, while the queue is still in build order; P0 is therefore the head and
  // the first to go out.
  for (size_t i = 0; i < pool.queue.size(); ++i) {
    label[pool.queue[i].get()] = "P" + std::to_string(i);
    byLabel["P" + std::to_string(i)] = pool.queue[i].get();
  }
  int fresh = 0;
  std::vector<std::string> released;
  for (size_t i = 0; i < c.steps.size(); ++i) {
    const std::string& step = c.steps[i];
    // rfind with start 0 can match only at the beginning, so this is a prefix test.
    if (step.rfind("D:", 0) == 0) {
      // at throws for an unknown label, so a step may name just an initial copy or one released
      // earlier in the same case.
      byLabel.at(step.substr(2))->SetActive(false);
      continue;
    }
    // The x value is the step's index, so releases ask for different places and a reused object
    // left at its old position is caught. Step 2 asks for (2, 2, -1).
    const glm::vec3 at(float(i), 2.0f, -1.0f);
    GameObject* go = LPoolManager::Release("Slot", at);
    ASSERT_NE(go, nullptr);
    // An object without a label must have been created by this release, so it gets the next N
    // number.
    if (!label.count(go)) {
      label[go] = "N" + std::to_string(fresh++);
      byLabel[label[go]] = go;
    }
    released.push_back(label[go]);
    EXPECT_TRUE(go->activeSelf()) << label[go];
    EXPECT_TRUE(Near(go->transform().position(), at)) << label[go];
    // Holds for grown copies too, and for pools without repeat: leaving the queue doesn't take an
    // object out from under the holder.
    EXPECT_EQ(go->transform().parent(), pool.parent.get()) << label[go];
  }

  std::string releasedText, queueText, initsText;
  for (const auto& r : released) releasedText += (releasedText.empty() ? "" : " ") + r;
  for (const auto& ref : pool.queue)
    queueText += (queueText.empty() ? "" : " ") + label.at(ref.get());
  for (const auto& [name, go] : byLabel)
    initsText += (initsText.empty() ? "" : " ") + name + ":" +
                 std::to_string(go->GetComponent<PoolProbe>()->inits);
  EXPECT_EQ(releasedText, c.released);
  EXPECT_EQ(queueText, c.finalQueue);
  // The reported size counts what is in the queue, so it drops to 0 in the case without repeat,
  // although the objects still exist.
  EXPECT_EQ(pool.runTimeSize(), static_cast<int>(pool.queue.size()));
  EXPECT_EQ(initsText, c.inits);
}

// A pool with repeat puts the released head at the back. In BusyHeadHidesFreeObjectBehindIt the
// queue goes from P0 P1 to P1 P0 and back to P0 P1; P0 is then active at the head, so the third
// release appends N0 although P1 is free. Without repeat the two initial copies simply leave,
// later releases make copies, and nothing is reset, hence the zero counts.
INSTANTIATE_TEST_SUITE_P(
    Cases, PoolHandOutTest,
    ::testing::Values(
        // Nothing given back: every release past the first grows the pool.
        HandOutCase{"SizeOneThreeReleasesGrowsToThree",
                    1,
                    true,
                    {"R", "R", "R"},
                    "P0 N0 N1",
                    "P0 N0 N1",
                    "N0:0 N1:0 P0:1"},
        // A deactivated object comes back, reset again; new copies are never reset.
        HandOutCase{
            "DeactivatedFirstComesBack", 1, true, {"R", "D:P0", "R"}, "P0 P0", "P0", "P0:2"},
        // P0 active at the head, P1 free behind it: the pool grows rather than search.
        HandOutCase{"BusyHeadHidesFreeObjectBehindIt",
                    2,
                    true,
                    {"R", "R", "D:P1", "R"},
                    "P0 P1 N0",
                    "P0 P1 N0",
                    "N0:0 P0:1 P1:1"},
        // Without repeat, objects leave the pool; a given-back one is not taken back.
        HandOutCase{"NoRepeatHandsOutThenCopiesKeepingNone",
                    2,
                    false,
                    {"R", "D:P0", "R", "R", "R"},
                    "P0 P1 N0 N1",
                    "",
                    "N0:0 N1:0 P0:0 P1:0"}),
    [](const auto& info) { return std::string(info.param.name); });

// In use is the object's own flag: one moved below an inactive parent is still busy.
TEST_F(PoolTest, ObjectUnderAnInactiveParentIsStillInUse) {
  AddManager({MakePool(Template("Slot"), 1)});
  Wake();
  GameObject* first = LPoolManager::Release("Slot");
  GameObject* hidden = scene.CreateObject("HiddenLevel");
  hidden->SetActive(false);
  // The object now counts as inactive in the hierarchy while its own flag stays on. A pool that
  // looked at the hierarchy would hand it out a second time.
  first->transform().SetParent(&hidden->transform());
  // The pool holds one object, so a different result means that it grew, which the size of 2
  // confirms.
  EXPECT_NE(LPoolManager::Release("Slot"), first);
  EXPECT_EQ(LPoolManager::dic.at("Slot")->runTimeSize(), 2);
}

// Both objects are released, so the queue is p0 p1 again. The held p0 is passed over to the back,
// p1 goes out and is queued behind it. On the next release p0 is passed over once more, p1 is
// busy, and a copy is added, leaving p1 p0 next. That order is why, after everything is given
// back, p1 comes before p0.
TEST_F(PoolTest, AHeldObjectIsSkippedToTheBackAndNeverHandedOut) {
  AddManager({MakePool(Template("Slot"), 2)});
  Wake();
  GameObject* p0 = LPoolManager::Release("Slot");
  GameObject* p1 = LPoolManager::Release("Slot");
  p0->GetComponent<PoolProbe>()->held = true;
  p0->SetActive(false);
  p1->SetActive(false);
  EXPECT_EQ(LPoolManager::Release("Slot"), p1) << "the free object behind the held head";
  EXPECT_EQ(LPoolManager::dic.at("Slot")->runTimeSize(), 2);
  // Now the only other object is busy: the pool grows, the held one stays out.
  GameObject* next = LPoolManager::Release("Slot");
  EXPECT_NE(next, p0);
  EXPECT_NE(next, p1);
  // Being passed over must not wake the held object; it stays hidden until its user lets go of it.
  EXPECT_FALSE(p0->activeSelf());
  // Given back for real, it is handed out again, in its turn.
  p0->GetComponent<PoolProbe>()->held = false;
  p1->SetActive(false);
  next->SetActive(false);
  EXPECT_EQ(LPoolManager::Release("Slot"), p1);
  EXPECT_EQ(LPoolManager::Release("Slot"), p0);
}

TEST_F(PoolTest, ResetRunsWhileTheObjectIsStillInactive) {
  AddManager({MakePool(Template("Slot"), 1)});
  Wake();
  GameObject* go = LPoolManager::Release("Slot");
  // The reset comes before the activation, so a component can clear its state before the object is
  // switched on.
  EXPECT_FALSE(go->GetComponent<PoolProbe>()->activeDuringInit);
}

TEST_F(PoolTest, FullReleasePlacesInWorldSpaceAndScalesLocally) {
  LPoolManager* m = AddManager({MakePool(Template("Slot"), 1)});
  // An offset, scaled manager, so world and local placement differ below it.
  m->transform().SetPosition({10, 0, 0});
  // Makes the mistake visible: below a holder at local identity, (1, 2, 3) taken as a local
  // position would end up at (12, 4, 6) in the world.
  m->transform().SetLocalScale({2, 2, 2});
  Wake();
  const glm::vec3 pos(1, 2, 3);
  const glm::quat rot = engine::QuatFromEulerDegrees({0, 90, 0});
  GameObject* go = LPoolManager::Release("Slot", pos, rot, {3, 3, 3});
  EXPECT_TRUE(Near(go->transform().position(), pos));
  // A quaternion and its negative describe the same rotation, so the absolute dot product is
  // compared with 1.
  EXPECT_GT(std::abs(glm::dot(go->transform().rotation(), rot)), 0.9999f);
  // Scale is the one local value of the three: the manager's factor of 2 still multiplies it, so
  // the object appears larger than 3 in the world.
  EXPECT_TRUE(Near(go->transform().localScale(), {3, 3, 3}));
}

// ---- Building ----

TEST_F(PoolTest, BuildMakesInactiveCopiesBelowANamedHolderUnderTheManager) {
  LPoolManager* m = AddManager({MakePool(Template("Slot"), 3), MakePool(Template("DragBox"), 2)});
  Wake();
  ASSERT_EQ(Errors(), "");
  for (const auto& [key, count] :
       std::vector<std::pair<std::string, int>>{{"Slot", 3}, {"DragBox", 2}}) {
    SCOPED_TRACE(key);
    // The holder is found by name among the manager's children: "Pool" plus the template's name,
    // such as "PoolSlot".
    engine::Transform* holder = m->transform().Find("Pool" + key);
    ASSERT_NE(holder, nullptr);
    Pool& pool = *LPoolManager::dic.at(key);
    EXPECT_EQ(pool.parent.get(), holder);
    ASSERT_EQ(pool.runTimeSize(), count);
    // Counts the holder's children as well as the queue, so a stray copy that never entered the
    // queue would be noticed.
    EXPECT_EQ(holder->childCount(), count);
    for (const auto& ref : pool.queue) {
      EXPECT_FALSE(ref->activeSelf());
      EXPECT_EQ(ref->transform().parent(), holder);
      EXPECT_NE(ref->GetComponent<PoolProbe>(), nullptr)
          << "copies carry the template's components";
    }
  }
}

// Pairs a UI pool type with the name of the canvas that its holder has to end up under.
struct CanvasCase {
  const char* name;
  PoolType type;
  const char* expectedCanvas;
};
void PrintTo(const CanvasCase& c, std::ostream* os) {
  *os << c.name;
}

class PoolCanvasTest : public PoolTest, public ::testing::WithParamInterface<CanvasCase> {};

// World canvas: the last world-space one (inactive ones count); screen canvas: the first
// screen-space-camera one. Overlay canvases are never used.
TEST_P(PoolCanvasTest, UiHolderSitsAtOriginWithUnitScaleUnderTheRightCanvas) {
  // The shifted and shrunken parent makes local and world values differ, so a holder that merely
  // inherited its placement would fail the position check.
  auto* ui = scene.CreateObject("UI");
  ui->transform().SetPosition({5, 5, 5});
  ui->transform().SetLocalScale({0.01f, 0.01f, 0.01f});
  AddCanvas("Overlay", engine::RenderMode::ScreenSpaceOverlay, &ui->transform());
  AddCanvas("World1", engine::RenderMode::WorldSpace, &ui->transform());
  AddCanvas("Screen1", engine::RenderMode::ScreenSpaceCamera, &ui->transform());
  AddCanvas("Screen2", engine::RenderMode::ScreenSpaceCamera, &ui->transform());
  // Last in order and inactive on purpose: the world-space pool must still choose it over the
  // active World1.
  AddCanvas("World2", engine::RenderMode::WorldSpace, &ui->transform())
      ->gameObject()
      .SetActive(false);
  AddManager({MakePool(Template("UIMoney"), 1, GetParam().type)});
  Wake();
  ASSERT_EQ(Errors(), "");

  engine::Transform* holder = LPoolManager::dic.at("UIMoney")->parent.get();
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->gameObject().name(), "PoolUIMoney");
  ASSERT_NE(holder->parent(), nullptr);
  EXPECT_EQ(holder->parent()->gameObject().name(), GetParam().expectedCanvas);
  // Position is checked in world space and scale locally, so unit scale here doesn't mean unit
  // size in the world below a canvas scaled by 0.01.
  EXPECT_TRUE(Near(holder->position(), {0, 0, 0}));
  EXPECT_TRUE(Near(holder->localScale(), {1, 1, 1}));
}

INSTANTIATE_TEST_SUITE_P(Cases, PoolCanvasTest,
                         ::testing::Values(CanvasCase{"WorldUI", UI, "World2"},
                                           CanvasCase{"ScreenUI", ScreenUI, "Screen1"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Set-up errors ----

TEST_F(PoolTest, DuplicateTemplateNameFailsAndLeavesLaterPoolsUnbuilt) {
  // The third entry repeats the name of the first. The build has to stop there, keeping the two
  // pools made before it and leaving out the one after it.
  LPoolManager* m = AddManager({MakePool(Template("Slot"), 1), MakePool(Template("HintText"), 1),
                                MakePool(Template("Slot"), 1), MakePool(Template("Pedestal"), 1)});
  Wake();
  ASSERT_EQ(errors_.size(), 1u) << Errors();
  EXPECT_NE(errors_[0].find("\"Slot\" already exists"), std::string::npos) << errors_[0];
  // Indices start at 0, so the third entry is pools[2]; the message has to give both name and
  // index, to lead to the bad entry.
  EXPECT_NE(errors_[0].find("pools[2]"), std::string::npos) << errors_[0];
  EXPECT_EQ(LPoolManager::dic.size(), 2u);
  // The map stores pointers into the manager's own vector. Resizing pools after the build would
  // leave those pointers dangling.
  EXPECT_EQ(LPoolManager::dic.at("Slot"), &m->pools[0]);
  EXPECT_TRUE(LPoolManager::dic.count("HintText"));
  EXPECT_FALSE(LPoolManager::dic.count("Pedestal"));
  EXPECT_EQ(m->transform().childCount(), 2) << "no holder for the duplicate or what follows it";
  // A pool that was skipped behaves like an unknown key: the release throws instead of returning
  // null.
  EXPECT_THROW(LPoolManager::Release("Pedestal"), engine::SetupError);
}

struct MissingCanvasCase {
  const char* name;
  PoolType type;
  engine::RenderMode presentCanvas;  // a canvas of the other kind, which must not be taken
  const char* message;
};
void PrintTo(const MissingCanvasCase& c, std::ostream* os) {
  *os << c.name;
}

class PoolMissingCanvasTest : public PoolTest,
                              public ::testing::WithParamInterface<MissingCanvasCase> {};

// Places the failing UI pool between two ordinary ones, to show that earlier pools survive and
// later ones are not built.
TEST_P(PoolMissingCanvasTest, MissingCanvasFailsAndStopsTheBuild) {
  AddCanvas("Other", GetParam().presentCanvas);
  AddManager({MakePool(Template("Slot"), 1), MakePool(Template("UIMoney"), 1, GetParam().type),
              MakePool(Template("Pedestal"), 1)});
  Wake();
  ASSERT_EQ(errors_.size(), 1u) << Errors();
  EXPECT_NE(errors_[0].find(GetParam().message), std::string::npos) << errors_[0];
  EXPECT_NE(errors_[0].find("\"UIMoney\""), std::string::npos) << errors_[0];
  EXPECT_TRUE(LPoolManager::dic.count("Slot"));
  EXPECT_FALSE(LPoolManager::dic.count("UIMoney"));
  EXPECT_FALSE(LPoolManager::dic.count("Pedestal"));
  // The failure must leave no holder object behind in the scene.
  EXPECT_EQ(scene.Find("PoolUIMoney"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PoolMissingCanvasTest,
    ::testing::Values(MissingCanvasCase{"NoWorldCanvas", UI, engine::RenderMode::ScreenSpaceCamera,
                                        "needs a world-space canvas"},
                      MissingCanvasCase{"NoScreenCanvas", ScreenUI, engine::RenderMode::WorldSpace,
                                        "needs a screen-space-camera canvas"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PoolTest, UnknownKeyIsASetupErrorNamingTheKey) {
  AddManager({MakePool(Template("Slot"), 1)});
  Wake();
  // Written as try and catch because the message has to be inspected, which EXPECT_THROW doesn't
  // allow; FAIL covers a release that returns normally.
  try {
    LPoolManager::Release("Slott", {0, 0, 0});
    FAIL() << "no error";
  } catch (const engine::SetupError& e) {
    EXPECT_NE(std::string(e.what()).find("\"Slott\""), std::string::npos) << e.what();
  }
}

// ---- Lifetime ----

TEST_F(PoolTest, DestroyingTheManagerForgetsItsPools) {
  LPoolManager* m = AddManager({MakePool(Template("Slot"), 1)});
  Wake();
  ASSERT_TRUE(LPoolManager::dic.count("Slot"));
  scene.Destroy(&m->gameObject());
  // Runs a frame so that the requested destruction has gone through before the map is checked.
  rt.Frame(1 / 60.f);
  EXPECT_TRUE(LPoolManager::dic.empty());
  // dic and Release are static and can be used without a manager, so a release after its end has
  // to throw instead of using a dead pool.
  EXPECT_THROW(LPoolManager::Release("Slot"), engine::SetupError);
}

TEST_F(PoolTest, DestroyingAnOlderManagerKeepsTheNewerPools) {
  LPoolManager* first = AddManager({MakePool(Template("Slot"), 1)});
  Wake();
  // A second manager that wakes later rebuilds the map; the first one's end must not wipe it.
  GameObject* go = scene.CreateObject("Managers2");
  // The scene is already running, so the object stays inactive until its pools are assigned;
  // otherwise the manager could wake with an empty list.
  go->SetActive(false);
  go->AddComponent<LPoolManager>()->pools = {MakePool(Template("Coin"), 1)};
  go->SetActive(true);
  // A size of 1 shows that the second manager replaced the map instead of adding to it: "Slot" is
  // gone although its manager still exists.
  ASSERT_EQ(LPoolManager::dic.size(), 1u);
  ASSERT_TRUE(LPoolManager::dic.count("Coin"));
  scene.Destroy(&first->gameObject());
  rt.Frame(1 / 60.f);
  EXPECT_TRUE(LPoolManager::dic.count("Coin")) << "only the manager that built the map clears it";
  EXPECT_NE(LPoolManager::Release("Coin"), nullptr);
}

TEST_F(PoolTest, DestroyAllDeactivatesEverythingAndKeepsOwnership) {
  LPoolManager::DestroyAll();  // nothing built yet: no effect, no error
  AddManager({MakePool(Template("Slot"), 1), MakePool(Template("DragBox"), 1)});
  Wake();
  GameObject* a = LPoolManager::Release("Slot");
  // The first object is still active, so this release grows the pool to two, queued as a b.
  GameObject* b = LPoolManager::Release("Slot");
  GameObject* c = LPoolManager::Release("DragBox");
  LPoolManager::DestroyAll();
  for (GameObject* go : {a, b, c}) EXPECT_FALSE(go->activeSelf());
  // Despite its name, DestroyAll leaves the objects alive and queued: the sizes are unchanged and
  // a later release can reuse them.
  EXPECT_EQ(LPoolManager::dic.at("Slot")->runTimeSize(), 2);
  EXPECT_EQ(LPoolManager::dic.at("DragBox")->runTimeSize(), 1);
  EXPECT_EQ(LPoolManager::Release("Slot"), a) << "the oldest comes back first";
}

TEST_F(PoolTest, ObjectDestroyedByItsUserLeavesThePool) {
  AddManager({MakePool(Template("Slot"), 2)});
  Wake();
  Pool& pool = *LPoolManager::dic.at("Slot");
  // Raw pointers are taken while both objects are alive; after the destruction only second may be
  // used.
  GameObject* head = pool.queue.front().get();
  GameObject* second = pool.queue.back().get();
  scene.Destroy(head);
  rt.Frame(1 / 60.f);
  // The dead head is dropped from the queue during the release, and the next object goes out. It
  // is queued again afterwards, so the size ends at 1 instead of 2.
  EXPECT_EQ(LPoolManager::Release("Slot"), second);
  EXPECT_EQ(pool.runTimeSize(), 1);
}

}  // namespace
