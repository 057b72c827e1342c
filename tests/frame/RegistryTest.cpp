// The registries of managers and panels, and the two singleton bases.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SetupError.h"
#include "engine/ui/Canvas.h"
#include "frame/FuncManager.h"
#include "frame/Singleton.h"
#include "frame/UIManager.h"

namespace {

// Empty types are enough here because the registries key their entries by type name. Unregistered
// is not added to any scene, so looking it up exercises the failing path.
struct ManagerA : BaseFuncManager {};
struct ManagerB : BaseFuncManager {};
struct PanelA : BaseUIManager {};
struct Unregistered : BaseFuncManager {};

// Replaces the log sink for its own lifetime and keeps the Error messages; lower levels are
// dropped, not passed on. The sink captures this, so the object has to stay where it was built,
// and the destructor puts the previous sink back before the captured pointer goes stale.
class ErrorLog {
 public:
  ErrorLog() {
    old_ = engine::Log::SetSink([this](engine::LogLevel l, const std::string& m) {
      if (l == engine::LogLevel::Error) errors.push_back(m);
    });
  }
  ~ErrorLog() { engine::Log::SetSink(old_); }
  std::vector<std::string> errors;

 private:
  engine::Log::Sink old_;
};

class RegistryTest : public ::testing::Test {
 protected:
  // Declared before scene, because members are initialised in declaration order and scene is a
  // reference obtained from this runtime.
  engine::Runtime rt;
  engine::Scene& scene = rt.CreateScene("GameScene");
};

TEST_F(RegistryTest, ManagersOnInactiveObjectsAreFoundByTheirExactType) {
  auto* root = scene.CreateObject("Managers");
  root->AddComponent<FuncManager>();
  auto* hidden = scene.CreateObject("Hidden", &root->transform());
  // Deactivated before the manager is added, so the manager cannot register itself by waking. The
  // FuncManager on the active root has to find it when the scene is activated.
  hidden->SetActive(false);
  auto* a = hidden->AddComponent<ManagerA>();
  rt.ActivateScene(scene);
  EXPECT_EQ(&FuncManager::GetManager<ManagerA>(), a);
  EXPECT_THROW(FuncManager::GetManager<Unregistered>(), engine::SetupError);
  // The dictionary key is the type name as TypeNameOf gives it, the same key the lookups depend
  // on.
  EXPECT_EQ(FuncManager::Instance()->managerDict.count(engine::TypeNameOf<ManagerA>()), 1u);
}

TEST_F(RegistryTest, ADuplicateManagerFailsTheWakeAndLeavesLaterOnesUnregistered) {
  ErrorLog log;
  auto* root = scene.CreateObject("Managers");
  root->AddComponent<FuncManager>();
  // Creation order matters: A1 registers, A2 collides with it and ends the registration, and B,
  // coming after the collision, is not reached. Moving B ahead of A2 would change the result.
  scene.CreateObject("A1", &root->transform())->AddComponent<ManagerA>();
  scene.CreateObject("A2", &root->transform())->AddComponent<ManagerA>();
  scene.CreateObject("B", &root->transform())->AddComponent<ManagerB>();
  // The duplicate does not throw out of this call. The failure goes to the log as one error that
  // names the path of the second object, while the entry made for A1 stays usable.
  rt.ActivateScene(scene);
  EXPECT_NO_THROW(FuncManager::GetManager<ManagerA>());
  EXPECT_THROW(FuncManager::GetManager<ManagerB>(), engine::SetupError);
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("/Managers/A2"), std::string::npos);
}

TEST_F(RegistryTest, PanelsRegisterInactiveAndUnknownPanelsAreSetupErrors) {
  auto* canvas = scene.CreateObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  canvas->AddComponent<UIManager>();
  auto* p = scene.CreateObject("PanelA", &canvas->transform());
  p->SetActive(false);
  auto* panel = p->AddComponent<PanelA>();
  rt.ActivateScene(scene);
  EXPECT_TRUE(UIManager::HasPanel<PanelA>());
  EXPECT_EQ(&UIManager::GetPanel<PanelA>(), panel);
  // Showing and hiding change two things together, the ShowIng flag and the object's own active
  // state, so both are checked after each call. The panel starts inactive, which makes the
  // activation visible.
  UIManager::ShowPanel<PanelA>();
  EXPECT_TRUE(panel->ShowIng);
  EXPECT_TRUE(p->activeSelf());
  UIManager::HidePanel<PanelA>();
  EXPECT_FALSE(panel->ShowIng);
  EXPECT_FALSE(p->activeSelf());
  // A local type that no scene object carries. Both GetPanel and ShowPanel throw for it, so
  // showing an unknown panel is not silently skipped.
  struct Missing : BaseUIManager {};
  EXPECT_THROW(UIManager::GetPanel<Missing>(), engine::SetupError);
  EXPECT_THROW(UIManager::ShowPanel<Missing>(), engine::SetupError);
  EXPECT_EQ(UIManager::Instance()->Canvas(), canvas->GetComponent<engine::Canvas>());
}

TEST_F(RegistryTest, ASecondSceneSingletonIsIgnoredAndTheFirstKept) {
  ErrorLog log;
  // The object created first wins. The second one leaves Instance unchanged and logs a single
  // error naming both paths, so that either object can be found in the scene.
  auto* first = scene.CreateObject("First")->AddComponent<FuncManager>();
  scene.CreateObject("Second")->AddComponent<FuncManager>();
  rt.ActivateScene(scene);
  EXPECT_EQ(FuncManager::Instance(), first);
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("/Second"), std::string::npos);
  EXPECT_NE(log.errors[0].find("/First"), std::string::npos);
}

TEST_F(RegistryTest, ASingletonIsForgottenWhenDisabledOrDestroyedAndNotBackOnEnable) {
  auto* go = scene.CreateObject("Managers");
  go->AddComponent<FuncManager>();
  rt.ActivateScene(scene);
  ASSERT_NE(FuncManager::Instance(), nullptr);
  // Disabling the object clears Instance at once. Enabling it again does not set it, so from then
  // on GetManager throws even though the component still exists.
  go->SetActive(false);
  EXPECT_EQ(FuncManager::Instance(), nullptr);
  go->SetActive(true);
  EXPECT_EQ(FuncManager::Instance(), nullptr) << "wake runs once in an object's life";
  EXPECT_THROW(FuncManager::GetManager<ManagerA>(), engine::SetupError);
}

// An interface of a lower floor that a manager and a panel of a higher one implement.
struct IProbe {
  // IProbe is unrelated to the manager and panel base classes. A registry that holds base pointers
  // can therefore reach it only by a run-time cast, not by the type-name key.
  virtual ~IProbe() = default;
  virtual int Id() const = 0;
};
// The counter, rather than a flag, lets the test notice a second OnRegistered call as well as a
// missing one.
struct ProbeManager : BaseFuncManager, IProbe {
  int registered = 0;
  int Id() const override { return 1; }
  void OnRegistered() override { ++registered; }
};
// Returning true from HiddenAtStart asks the registry to take the panel down. PanelA does not
// override it and serves as the contrast in the test below.
struct ProbePanel : BaseUIManager, IProbe {
  int registered = 0;
  int Id() const override { return 2; }
  void OnRegistered() override { ++registered; }
  bool HiddenAtStart() const override { return true; }
};

TEST_F(RegistryTest, LowerFloorsReachManagersAndPanelsByAnInterfaceAndTellThemWhileInactive) {
  auto* root = scene.CreateObject("Managers");
  root->AddComponent<FuncManager>();
  scene.CreateObject("A", &root->transform())->AddComponent<ManagerA>();
  auto* hidden = scene.CreateObject("Hidden", &root->transform());
  hidden->SetActive(false);
  auto* manager = hidden->AddComponent<ProbeManager>();
  auto* canvas = scene.CreateObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  canvas->AddComponent<UIManager>();
  auto* plain = scene.CreateObject("PanelA", &canvas->transform())->AddComponent<PanelA>();
  // Active in the document, yet down once the registry's first frame has run.
  auto* panelObject = scene.CreateObject("Probe", &canvas->transform());
  auto* panel = panelObject->AddComponent<ProbePanel>();
  // Set by hand so that the later false is a change made by the registry and not just the initial
  // value.
  panel->ShowIng = true;
  rt.ActivateScene(scene);

  EXPECT_EQ(FuncManager::FindManager<ProbeManager>(), manager);
  EXPECT_EQ(FuncManager::FindManager<ManagerB>(), nullptr);
  // Both sides are compared as IProbe pointers. The compiler adjusts manager to its IProbe part,
  // so the check holds even though that part may lie at another address than the manager itself.
  EXPECT_EQ(FuncManager::FindManagerOf<IProbe>(), manager);
  EXPECT_EQ(manager->registered, 1) << "told although its object never woke";
  EXPECT_EQ(UIManager::FindPanel<IProbe>(), panel);
  // ManagerA is in the scene and registered, but with FuncManager. The two registries do not see
  // each other's entries.
  EXPECT_EQ(UIManager::FindPanel<ManagerA>(), nullptr);
  EXPECT_EQ(panel->registered, 1);

  // The hiding is checked after one frame has run, not straight after activation.
  rt.Frame(1.0f / 60);
  EXPECT_FALSE(panel->ShowIng);
  EXPECT_FALSE(panelObject->activeSelf());
  EXPECT_TRUE(plain->gameObject().activeSelf()) << "only the panels that ask are hidden";
}

// The "if registered" forms answer what GetManager and GetPanel would, or null where those throw.
TEST_F(RegistryTest, IfRegisteredLookupsFindTheExactTypeLikeTheThrowingOnes) {
  // SubPanel is a PanelA by inheritance but not by registration. Asking for PanelA finds nothing,
  // whereas asking for an interface such as IProbe, as in the test above, does find the panel that
  // implements it.
  struct SubPanel : PanelA {};
  struct OtherPanel : BaseUIManager {};
  auto* canvas = scene.CreateObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  canvas->AddComponent<UIManager>();
  auto* sub = scene.CreateObject("Sub", &canvas->transform())->AddComponent<SubPanel>();
  rt.ActivateScene(scene);

  EXPECT_EQ(UIManager::FindPanel<SubPanel>(), sub);
  EXPECT_EQ(UIManager::FindPanel<SubPanel>(), &UIManager::GetPanel<SubPanel>());
  EXPECT_EQ(UIManager::FindPanel<PanelA>(), nullptr) << "a subclass is registered under its own name";
  EXPECT_THROW(UIManager::GetPanel<PanelA>(), engine::SetupError);
  EXPECT_FALSE(UIManager::HasPanel<PanelA>());
  EXPECT_EQ(UIManager::FindPanel<OtherPanel>(), nullptr);
}

// No registry component exists here. The lookups that may fail have to cope with a null Instance
// and answer null or false instead of throwing.
TEST_F(RegistryTest, WithoutRegistriesTheLookupsFindNothing) {
  EXPECT_EQ(FuncManager::FindManager<ManagerA>(), nullptr);
  EXPECT_EQ(FuncManager::FindManagerOf<IProbe>(), nullptr);
  EXPECT_EQ(UIManager::FindPanel<IProbe>(), nullptr);
  EXPECT_EQ(UIManager::FindPanel<PanelA>(), nullptr);
  EXPECT_FALSE(UIManager::HasPanel<PanelA>());
}

// The count is atomic because a faulty first access could run the constructor on several threads
// at once. It is static and not reset, so other tests should not use this type.
struct Counted : Singleton<Counted> {
  Counted() { ++made; }
  inline static std::atomic<int> made{0};
};

TEST(SingletonTest, FirstAccessFromManyThreadsCreatesOneInstance) {
  engine::Runtime runtime;
  std::vector<std::thread> threads;
  // Sized before the threads start, so each thread writes its own element without a lock and
  // nothing reallocates. The index is captured by value, since the loop variable moves on, and the
  // joins make the writes visible to the checks.
  std::vector<Counted*> seen(16);
  for (int i = 0; i < 16; ++i) threads.emplace_back([&, i] { seen[i] = &Counted::Instance(); });
  for (auto& t : threads) t.join();
  EXPECT_EQ(Counted::made.load(), 1);
  for (auto* p : seen) EXPECT_EQ(p, seen[0]);
}

// Global because the destructors that append to it run during runtime teardown, where they have no
// access to a test's locals.
std::vector<std::string> g_released;

struct Older : Singleton<Older> {
  ~Older() override { g_released.push_back("Older"); }
  int value = 0;
};
struct Newer : Singleton<Newer> {
  // Made after Older, so Older is still there to be read.
  ~Newer() override {
    g_released.push_back("Newer saw " + std::to_string(Older::Instance().value));
  }
  int value = 0;
};
struct LateComer : Singleton<LateComer> {
  ~LateComer() override { g_released.push_back("LateComer"); }
};
// First reaches a singleton while its scene is being torn down.
struct ReachesOnDestroy : engine::Component {
  // Creates a singleton while teardown is already under way. The runtime must still accept it at
  // this point and must release it along with the others.
  void OnDestroy() override { LateComer::Instance(); }
};

TEST(SingletonTest, EachRuntimeStartsFreshAndReleasesItsOwnNewestFirst) {
  // Cleared first because the second runtime below also releases singletons when the test ends,
  // and those entries would remain for a repeated run.
  g_released.clear();
  {
    engine::Runtime first;
    Older::Instance().value = 7;
    Newer::Instance().value = 3;
    engine::Scene& scene = first.CreateScene("S");
    scene.CreateObject("Reacher")->AddComponent<ReachesOnDestroy>();
    first.ActivateScene(scene);
    EXPECT_EQ(&Older::Instance(), &Older::Instance());
    EXPECT_TRUE(g_released.empty());
  }
  // Creation order was Older, Newer, LateComer, the last one made during teardown; release runs
  // backwards. Newer still reads 7 from Older, which would fail if Older were released first.
  EXPECT_EQ(g_released, (std::vector<std::string>{"LateComer", "Newer saw 7", "Older"}));

  engine::Runtime second;
  // Zero instead of 7 shows that the second runtime built a new object and did not reuse the first
  // one's.
  EXPECT_EQ(Older::Instance().value, 0);
  EXPECT_EQ(Newer::Instance().value, 0);
}

TEST(SingletonTest, WithoutARuntimeThereIsNoInstance) {
  // Checked first, since a runtime left current by another test would make Instance succeed and
  // hide what is tested here.
  ASSERT_EQ(engine::Runtime::TryCurrent(), nullptr);
  try {
    Older::Instance();
    FAIL() << "no runtime, no instance";
  } catch (const engine::SetupError& e) {
    // The message must contain the type's name, so that a failed access can be traced to the
    // singleton concerned.
    EXPECT_NE(std::string(e.what()).find("Older"), std::string::npos) << e.what();
  }
}

}  // namespace
