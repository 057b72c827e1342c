/*
 * Checks how an architecture builds, hands out and initialises its models. Small architectures
 * register models under interface or concrete types, the first Interface() call builds them, and
 * models can reach the architecture through the same call from their own Init. Init order is
 * recorded in one global list, and because each architecture is a single shared instance, every
 * test starts and ends by resetting them all. The last test leaves models aside and checks that
 * the event shortcuts go to the global bus.
 */
#include "engine/arch/Architecture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/arch/Bindable.h"
#include "engine/core/SetupError.h"

using engine::Bindable;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

std::vector<std::string> g_inits;

struct ICounterModel : engine::IModel {
  virtual Bindable<int>& Count() = 0;
};

// Loads its stored value without telling anyone, then saves every change: the shape of the
// game's persisted models.
class CounterModel : public ICounterModel {
 public:
  Bindable<int>& Count() override { return count_; }
  std::vector<int> saved;

 protected:
  void Init() override {
    g_inits.push_back("counter");
    count_.SetValueWithoutEvent(3);
    count_.Register([this](const int& v) { saved.push_back(v); });
  }

 private:
  Bindable<int> count_;
};

struct IClockModel : engine::IModel {
  virtual int CounterAtInit() const = 0;
};

class ClockModel : public IClockModel {
 public:
  int CounterAtInit() const override { return counterAtInit_; }

 protected:
  void Init() override;

 private:
  // -1 would show that Init never ran; 0 is a value the clock can really read.
  int counterAtInit_ = -1;
};

struct IUnusedModel : engine::IModel {};

class LateModel : public engine::IModel {
 public:
  int inits = 0;

 protected:
  void Init() override { ++inits; }
};

// Registers a further model from its own Init.
class SpawningModel : public engine::IModel {
 public:
  // Held here so that a test can compare it with the model the architecture returns.
  std::shared_ptr<LateModel> spawned = std::make_shared<LateModel>();

 protected:
  void Init() override;
};

class TestArch : public engine::Architecture<TestArch> {
 protected:
  void Init() override {
    // The clock is registered first yet its Init can already reach the counter.
    RegisterModel<IClockModel>(std::make_unique<ClockModel>());
    RegisterModel<ICounterModel>(std::make_shared<CounterModel>());
  }
};

// Runs while TestArch is still being built, so Interface() has to return the instance under
// construction and not start another build. Defined down here because it needs the complete
// TestArch.
void ClockModel::Init() {
  g_inits.push_back("clock");
  counterAtInit_ = TestArch::Interface().GetModel<ICounterModel>()->Count().Value();
}

class FaultyArch : public engine::Architecture<FaultyArch> {
 public:
  static inline bool registerTwice = true;

 protected:
  void Init() override {
    RegisterModel<ICounterModel>(std::make_shared<CounterModel>());
    // The second registration uses the same key, which makes the build throw SetupError.
    if (registerTwice) RegisterModel<ICounterModel>(std::make_shared<CounterModel>());
  }
};

class SpawningArch : public engine::Architecture<SpawningArch> {
 protected:
  void Init() override { RegisterModel(std::make_shared<SpawningModel>()); }
};

void SpawningModel::Init() {
  // Called while the models are being initialised, so the new one must get its Init either here or
  // from the build, not from both.
  SpawningArch::Interface().RegisterModel(spawned);
}

struct Scored {
  int points = 1;
};

class ArchitectureTest : public testing::Test {
 protected:
  void SetUp() override {
    TestArch::Reset();
    FaultyArch::Reset();
    SpawningArch::Reset();
    g_inits.clear();
  }
  void TearDown() override {
    TestArch::Reset();
    FaultyArch::Reset();
    SpawningArch::Reset();
  }
};

}  // namespace

TEST_F(ArchitectureTest, FirstAccessBuildsOnceAndHandsOutTheSameModel) {
  EXPECT_FALSE(TestArch::exists());
  TestArch& arch = TestArch::Interface();
  EXPECT_EQ(&arch, &TestArch::Interface());
  EXPECT_TRUE(arch.initialized());

  std::shared_ptr<ICounterModel> a = arch.GetModel<ICounterModel>();
  std::shared_ptr<ICounterModel> b = TestArch::Interface().GetModel<ICounterModel>();
  EXPECT_EQ(a.get(), b.get());
  EXPECT_THAT(g_inits, ElementsAre("clock", "counter"));

  // The cast holds because TestArch registers a CounterModel under this interface.
  auto* counter = static_cast<CounterModel*>(a.get());
  EXPECT_EQ(counter->Count().Value(), 3) << "loaded at init";
  EXPECT_TRUE(counter->saved.empty()) << "loading tells nobody";
  counter->Count().SetValue(4);
  EXPECT_THAT(counter->saved, ElementsAre(4));
}

TEST_F(ArchitectureTest, ModelsInitialiseAfterTheWholeSetUp) {
  // The counter's Init has not run when the clock reads it, but it is registered: the clock
  // sees the value the counter was created with.
  EXPECT_EQ(TestArch::Interface().GetModel<IClockModel>()->CounterAtInit(), 0);
}

TEST_F(ArchitectureTest, ResetBuildsFreshModelsAndLeavesOldHoldersValid) {
  std::shared_ptr<ICounterModel> old = TestArch::Interface().GetModel<ICounterModel>();
  old->Count().SetValue(10);

  TestArch::Reset();
  EXPECT_FALSE(TestArch::exists());
  std::shared_ptr<ICounterModel> fresh = TestArch::Interface().GetModel<ICounterModel>();

  EXPECT_NE(old.get(), fresh.get());
  EXPECT_EQ(fresh->Count().Value(), 3);
  // old shares ownership, so its model outlives the reset with the 10 set above, while the fresh
  // one has loaded 3 again.
  EXPECT_EQ(old->Count().Value(), 10);
  EXPECT_THAT(g_inits, ElementsAre("clock", "counter", "clock", "counter"));
}

TEST_F(ArchitectureTest, UnregisteredModelIsASetupErrorNamingTheType) {
  struct Case {
    const char* type;
    std::function<void()> get;
  };
  const Case cases[] = {
      {"IUnusedModel", [] { TestArch::Interface().GetModel<IUnusedModel>(); }},
      // Registered as its interface only: the concrete type is not a key.
      {"CounterModel", [] { TestArch::Interface().GetModel<CounterModel>(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    try {
      c.get();
      ADD_FAILURE() << "no error";
    } catch (const engine::SetupError& e) {
      EXPECT_THAT(e.what(), HasSubstr(c.type));
      EXPECT_THAT(e.what(), HasSubstr("TestArch"));
    }
  }
}

TEST_F(ArchitectureTest, DuplicateRegistrationFailsTheBuildAndTheNextAccessRetries) {
  // Static and changed below, so it is set here and not left to its initial value; a repeated run
  // in the same process would otherwise start from false.
  FaultyArch::registerTwice = true;
  try {
    FaultyArch::Interface();
    ADD_FAILURE() << "no error";
  } catch (const engine::SetupError& e) {
    EXPECT_THAT(e.what(), HasSubstr("ICounterModel"));
  }
  // The failed build leaves no instance behind, which is why the next Interface() call runs Init
  // again.
  EXPECT_FALSE(FaultyArch::exists());

  FaultyArch::registerTwice = false;
  EXPECT_NO_THROW(FaultyArch::Interface().GetModel<ICounterModel>());
}

TEST_F(ArchitectureTest, ModelRegisteredAfterInitialisationInitialisesAtOnce) {
  auto late = std::make_shared<LateModel>();
  TestArch::Interface().RegisterModel(late);
  // Init has run inside RegisterModel, as nothing else is called in between.
  EXPECT_EQ(late->inits, 1);
  EXPECT_EQ(TestArch::Interface().GetModel<LateModel>().get(), late.get());
}

TEST_F(ArchitectureTest, ModelRegisteredDuringAnotherModelsInitInitialisesOnce) {
  std::shared_ptr<LateModel> late = SpawningArch::Interface().GetModel<LateModel>();
  EXPECT_EQ(late.get(), SpawningArch::Interface().GetModel<SpawningModel>()->spawned.get());
  EXPECT_EQ(late->inits, 1);
}

TEST_F(ArchitectureTest, EventShortcutsUseTheGlobalBus) {
  std::vector<int> calls;
  engine::Unregister viaArch =
      TestArch::RegisterEvent<Scored>([&](const Scored& e) { calls.push_back(e.points); });
  engine::Unregister viaBus = engine::TypeEventSystem::Global().Register<Scored>(
      [&](const Scored& e) { calls.push_back(100 + e.points); });

  TestArch::SendEvent(Scored{5});
  engine::TypeEventSystem::Global().Send<Scored>();
  TestArch::SendEvent<Scored>();
  // The global bus outlives this test and both handlers refer to the local calls, so they have to
  // be removed before it returns.
  viaArch.UnRegister();
  viaBus.UnRegister();

  // The first send gives 5 and 100 + 5; each of the two default-constructed ones gives 1 and 101.
  EXPECT_THAT(calls, ElementsAre(5, 105, 1, 101, 1, 101));
}
