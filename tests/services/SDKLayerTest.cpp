// The holder, the factory and the development modules: which module a kind makes, what Init
// makes again and what it keeps, and that every video request ends in one answer.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "frame/GameEvents.h"
#include "frame/LevelCompletedEvent.h"
#include "frame/LevelFailedEvent.h"
#include "frame/LevelStartedEvent.h"
#include "services/CorvaneModule.h"
#include "services/DevelopADMoudle.h"
#include "services/DevelopMoudle.h"
#include "services/HaverlyQuillModule.h"
#include "services/MaxMoudle.h"
#include "services/PublisherAds.h"
#include "services/PublisherAnalytics.h"
#include "services/SDKFactory.h"
#include "services/SDKManager.h"
#include "tests/support/TestSupport.h"
#include "tests/support/services/RecordingAnalytics.h"

namespace {

// The whole message has to match, whatever its level, so a line that merely contains the text does
// not count.
bool Logged(const test_support::LogTap& log, const std::string& line) {
  for (const auto& [level, msg] : log.lines)
    if (msg == line) return true;
  return false;
}

// The module is placed straight into the holder and Init is not called, so the events have to
// arrive through what the holder sets up by itself.
TEST(SDKManager, TheFramesLevelEventsReachTheModuleAsItsLevelReports) {
  engine::Runtime runtime;
  auto owned = std::make_unique<RecordingAnalytics>();
  // Ownership moves to the holder on the next line. This plain pointer stays good for reading the
  // recorded calls until the reset further down destroys the module.
  RecordingAnalytics* module = owned.get();
  SDKManager::Instance().dataAnalyticsModule = std::move(owned);
  GameEvents::Send(LevelStartedEvent{3});
  GameEvents::Send(LevelCompletedEvent{3});
  GameEvents::Send(LevelFailedEvent{4});
  ASSERT_EQ(module->calls.size(), 3u);
  EXPECT_EQ(module->calls[0].what, "started");
  EXPECT_EQ(module->calls[0].level, 3);
  EXPECT_EQ(module->calls[1].what, "completed");
  EXPECT_EQ(module->calls[1].level, 3);
  // Started and completed are recorded as plain notices, but a failure arrives as LevelFail with
  // three texts, the last of them empty.
  EXPECT_EQ(module->calls[2].what, "LevelFail");
  EXPECT_EQ(module->calls[2].level, 4);
  EXPECT_EQ(module->lastFail, (std::vector<std::string>{"Level", "Level", ""}));

  // From here on module points at a destroyed object, so the rest of the test reads the log alone.
  // A failure sent with no module must end in a log line, not in a call through a null pointer.
  SDKManager::Instance().dataAnalyticsModule.reset();
  test_support::LogTap log;
  GameEvents::Send(LevelFailedEvent{5});
  EXPECT_TRUE(Logged(log, "level failed before the analytics module was created"));
}

// expected is the short name the test body gives to a module's type, not a text the module itself
// reports.
struct AnalyticsKindCase {
  DataAnalyticsSDK kind;
  const char* expected;
};

class AnalyticsKinds : public ::testing::TestWithParam<AnalyticsKindCase> {};

TEST_P(AnalyticsKinds, TheFactoryMakesANewModuleOfTheKind) {
  engine::Runtime runtime;
  const auto [kind, expected] = GetParam();
  // Both modules are held at the same time. If the first were released before the second was made,
  // the two could share an address and the comparison would prove nothing.
  std::unique_ptr<DataAnalyticsInterface> a = SDKFactory::Instance().CreateDataAnalytics(kind);
  std::unique_ptr<DataAnalyticsInterface> b = SDKFactory::Instance().CreateDataAnalytics(kind);
  ASSERT_TRUE(a && b);
  EXPECT_NE(a.get(), b.get());
  // The first cast that succeeds names the module, so a class derived from one tested earlier
  // would be reported under that earlier name. A type outside the three gives "?", which matches
  // no row.
  const std::string made = dynamic_cast<CorvaneModule*>(a.get())        ? "Corvane"
                           : dynamic_cast<HaverlyQuillModule*>(a.get()) ? "HaverlyQuill"
                           : dynamic_cast<DevelopMoudle*>(a.get())      ? "Develop"
                                                                        : "?";
  EXPECT_EQ(made, expected);
}

// The last row casts 9 to the enum to stand for an unknown kind. It must fall back to the
// development module, as None does, rather than return null.
INSTANTIATE_TEST_SUITE_P(Kinds, AnalyticsKinds,
                         ::testing::Values(AnalyticsKindCase{DataAnalyticsSDK::None, "Develop"},
                                           AnalyticsKindCase{DataAnalyticsSDK::HV, "HaverlyQuill"},
                                           AnalyticsKindCase{DataAnalyticsSDK::Corvane, "Corvane"},
                                           AnalyticsKindCase{static_cast<DataAnalyticsSDK>(9), "Develop"}));

TEST(SDKFactory, AdKindsAndTheTestOverride) {
  engine::Runtime runtime;
  // The returned unique_ptr is a temporary that lives to the end of the full expression, so the
  // pointer from get() is good for the cast and the comparison but must not be stored.
  EXPECT_NE(dynamic_cast<MaxMoudle*>(SDKFactory::Instance().CreateAD(ADSDK::MaxAd).get()), nullptr);
  EXPECT_NE(dynamic_cast<DevelopADMoudle*>(SDKFactory::Instance().CreateAD(ADSDK::None).get()), nullptr);
  EXPECT_NE(dynamic_cast<DevelopADMoudle*>(SDKFactory::Instance().CreateAD(static_cast<ADSDK>(7)).get()), nullptr);

  std::vector<ADSDK> asked;
  // The lambda keeps a reference to asked, so it may be called only while this test's locals
  // exist.
  SDKFactory::Instance().adOverride = [&](ADSDK kind) -> std::unique_ptr<ADInterface> {
    asked.push_back(kind);
    return std::make_unique<DevelopADMoudle>();
  };
  // MaxAd gave a MaxMoudle above. With the override set the same request gives what the lambda
  // makes, and the lambda is told the kind that was asked for.
  EXPECT_NE(dynamic_cast<DevelopADMoudle*>(SDKFactory::Instance().CreateAD(ADSDK::MaxAd).get()), nullptr);
  EXPECT_EQ(asked, std::vector<ADSDK>{ADSDK::MaxAd});
}

// An ad module that counts its set-ups and answers as told.
class ScriptedAd : public ADInterface {
 public:
  // The count is static so that it covers every instance: if a second Init made another
  // ScriptedAd, its set-up would show here too. It also outlives a test, so a test that reads it
  // sets it to 0 first.
  inline static int inits = 0;
  void Init() override { ++inits; }
  bool IsRewardedAdReady() override { return true; }
  // The answers are played back before the call returns. An empty list means the module does not
  // answer at all.
  void ShowRewardVideo(RewardCallback callBack, const std::string&) override {
    // The throw comes before the loop, so a throwing module has given no answer of its own.
    if (throwOnShow) throw std::runtime_error("no network");
    for (bool answer : answers) callBack(answer);
  }
  std::vector<bool> answers;
  bool throwOnShow = false;
};

TEST(SDKManager, InitMakesANewAnalyticsModuleEachTimeButKeepsTheAdModule) {
  engine::Runtime runtime;
  ScriptedAd::inits = 0;
  SDKFactory::Instance().adOverride = [](ADSDK) { return std::make_unique<ScriptedAd>(); };
  SDKManager& sdk = SDKManager::Instance();
  int ready = 0;
  sdk.Init(DataAnalyticsSDK::None, ADSDK::None, [&] { ++ready; });
  // After the second Init this address serves for comparison only. The module it pointed to has
  // been replaced and must not be used through it.
  DataAnalyticsInterface* first = sdk.dataAnalyticsModule.get();
  ADInterface* ad = sdk.adModule.get();
  // The count is already 1 when Init returns, because the development module reports ready from
  // inside its own Init.
  EXPECT_EQ(ready, 1);
  EXPECT_TRUE(sdk.IsReady());
  // Both kinds differ from the first call. The analytics module follows the new kind, while the ad
  // module stays the same object although MaxAd is now asked for, and its set-up count stays at 1.
  sdk.Init(DataAnalyticsSDK::Corvane, ADSDK::MaxAd, [&] { ++ready; });
  EXPECT_EQ(ready, 2);
  EXPECT_NE(dynamic_cast<CorvaneModule*>(sdk.dataAnalyticsModule.get()), nullptr);
  EXPECT_NE(sdk.dataAnalyticsModule.get(), first);
  EXPECT_EQ(sdk.adModule.get(), ad);
  EXPECT_EQ(ScriptedAd::inits, 1);
}

TEST(SDKManager, WhenReadyRunsAtOnceOrOnceTheModuleReports) {
  engine::Runtime runtime;
  // A module that reports ready only when told to.
  struct LateModule : DevelopMoudle {
    Action held;
    // Init stores the ready action instead of running it, which leaves a gap between Init
    // returning and the report. The test uses that gap to queue a second action.
    void Init(Action ready) override { held = std::move(ready); }
  };
  SDKFactory::Instance().dataAnalyticsOverride = [](DataAnalyticsSDK) { return std::make_unique<LateModule>(); };
  SDKManager& sdk = SDKManager::Instance();
  std::vector<std::string> order;
  sdk.Init(DataAnalyticsSDK::None, ADSDK::None, [&] { order.push_back("ready"); });
  sdk.WhenReady([&] { order.push_back("home"); });
  EXPECT_TRUE(order.empty());
  // The cast is unchecked. It holds because the override above makes a LateModule whatever kind is
  // asked for.
  auto& late = static_cast<LateModule&>(*sdk.dataAnalyticsModule);
  // One report runs the action given to Init first and then the one that waited in WhenReady,
  // which gives "ready", "home".
  late.held();
  late.held();  // a second report changes nothing
  EXPECT_EQ(order, (std::vector<std::string>{"ready", "home"}));
  // The holder is ready by now, so the action runs inside this call: the next line checks it with
  // no further report in between.
  sdk.WhenReady([&] { order.push_back("later"); });
  EXPECT_EQ(order.back(), "later");
}

TEST(SDKManager, AFailingReadyActionReachesTheCaller) {
  engine::Runtime runtime;
  // The development module calls the ready action within Init, so the exception travels through
  // the module and the holder to this caller.
  EXPECT_THROW(SDKManager::Instance().Init(DataAnalyticsSDK::None, ADSDK::None, [] { throw std::runtime_error("x"); }),
               std::runtime_error);
  // The modules were made before the failure.
  EXPECT_TRUE(SDKManager::Instance().dataAnalyticsModule);
  EXPECT_TRUE(SDKManager::Instance().adModule);
}

struct AnswerCase {
  // Used as the suffix of the test's name, so it must be unique among the rows and made of
  // characters GoogleTest accepts there, such as letters and digits.
  const char* name;
  std::vector<bool> moduleAnswers;  // what the module calls back with, in order
  bool throws;
  // Leaves the holder without an ad module. moduleAnswers and throws then have no effect.
  bool noModule;
  std::vector<bool> expected;       // what the caller hears
};

class RewardAnswers : public ::testing::TestWithParam<AnswerCase> {};

// Whatever the module does, the caller hears exactly one answer.
TEST_P(RewardAnswers, EveryRequestEndsInExactlyOneAnswer) {
  // A fresh runtime starts with an empty holder, which the noModule row depends on.
  engine::Runtime runtime;
  const AnswerCase& c = GetParam();
  if (!c.noModule) {
    auto ad = std::make_unique<ScriptedAd>();
    ad->answers = c.moduleAnswers;
    ad->throwOnShow = c.throws;
    SDKManager::Instance().adModule = std::move(ad);
  }
  test_support::LogTap log;
  std::vector<bool> heard;
  // The answers are compared as soon as this returns, so each row's single answer has to come
  // during the call. In the throwing row the exception must be turned into a false and must not
  // escape.
  SDKManager::Instance().ShowRewardVideo([&](bool rewarded) { heard.push_back(rewarded); }, "p");
  EXPECT_EQ(heard, c.expected);
}

// The first answer wins. In closedThenLateReward the module says false and then true, and the
// caller hears just the false. With no answer from a module, as in the last two rows, the caller
// hears false.
INSTANTIATE_TEST_SUITE_P(
    Answers, RewardAnswers,
    ::testing::Values(AnswerCase{"granted", {true}, false, false, {true}},
                      AnswerCase{"grantedTwice", {true, true}, false, false, {true}},
                      AnswerCase{"closedThenLateReward", {false, true}, false, false, {false}},
                      AnswerCase{"moduleThrows", {}, true, false, {false}},
                      AnswerCase{"noAdModule", {}, false, true, {false}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DevelopADMoudle, GrantsAtOnceAndLogsEachCall) {
  engine::Runtime runtime;
  test_support::LogTap log;
  DevelopADMoudle ad;
  ad.Init();
  EXPECT_TRUE(ad.IsRewardedAdReady());
  std::vector<bool> heard;
  ad.ShowRewardVideo([&](bool r) { heard.push_back(r); }, "PelmoreGamesbox_unlock");
  EXPECT_EQ(heard, std::vector<bool>{true});
  // Each call must return false for the next to be evaluated, so a passing check means that all
  // four were made and all four said no.
  EXPECT_FALSE(ad.ShowBanner() || ad.IsBannerReady() || ad.IsInterstitialReady() || ad.CheckPlayAd());
  EXPECT_TRUE(Logged(log, "开发者广告模式:Init"));
  EXPECT_TRUE(Logged(log, "开发者广告模式:IsRewardedAdReady"));
  EXPECT_TRUE(Logged(log, "开发者广告模式:ShowRewardVideo_CallBack PelmoreGamesbox_unlock"));
}

// No runtime is created here: the development module has to work without one.
TEST(DevelopMoudle, LogsTheLevelReportsAndRunsTheirActions) {
  test_support::LogTap log;
  DevelopMoudle module;
  int ready = 0, actions = 0;
  module.Init([&] { ++ready; });
  module.NotifyLevelStarted(3, [&] { ++actions; });
  module.NotifyLevelCompleted(3, [&] { ++actions; });
  // A null action is allowed and must be skipped, not called.
  module.NotifyLevelFailed(4, nullptr);
  module.LevelFail(4, "Level", "Level", "");
  EXPECT_EQ(ready, 1);
  EXPECT_EQ(actions, 2);
  EXPECT_TRUE(Logged(log, "开发者模式实例化成功"));
  // The level is appended straight after the text with no space, so level 3 reads
  // NotifyLevelStarted3.
  EXPECT_TRUE(Logged(log, "开发者模式:NotifyLevelStarted3"));
  EXPECT_TRUE(Logged(log, "开发者模式:NotifyLevelCompleted3"));
  EXPECT_TRUE(Logged(log, "开发者模式:NotifyLevelFailed4"));
  // There is no stored configuration behind these calls: each returns the default it was given.
  EXPECT_EQ(module.GetConfigValue("k", 5), 5);
  // A string literal converts to bool more readily than to std::string, so this also checks that a
  // text default is kept as text.
  EXPECT_EQ(module.GetConfigValue("k", "text"), "text");
  EXPECT_TRUE(module.GetConfigValue("k", true));
  EXPECT_TRUE(Logged(log, "DevelopHavMoudle: GetConfigValue:k:True"));
  EXPECT_EQ(module.GetNetwork(), "unknown");
}

// What one run sets in the holders is gone in the next: nothing to put back by hand.
TEST(SDKHolders, EachRuntimeStartsFromFreshOnes) {
  {
    engine::Runtime first;
    SDKFactory::Instance().adOverride = [](ADSDK) { return std::make_unique<DevelopADMoudle>(); };
    // A null ready action is accepted, and the holder still becomes ready.
    SDKManager::Instance().Init(DataAnalyticsSDK::Corvane, ADSDK::MaxAd, nullptr);
    PublisherAds::Instance().SetRewardedAvailable(false);
    PublisherAnalytics::Instance().maxBytes = 10;
    ASSERT_TRUE(SDKManager::Instance().IsReady());
  }
  // The first runtime is destroyed at the end of the block above, before this one is made.
  engine::Runtime second;
  SDKManager& sdk = SDKManager::Instance();
  EXPECT_FALSE(sdk.dataAnalyticsModule);
  EXPECT_FALSE(sdk.adModule);
  EXPECT_FALSE(sdk.IsReady());
  EXPECT_FALSE(SDKFactory::Instance().adOverride);
  // Under the first runtime the override would have answered this with a DevelopADMoudle. Getting
  // a MaxMoudle shows that the override has gone.
  EXPECT_NE(dynamic_cast<MaxMoudle*>(SDKFactory::Instance().CreateAD(ADSDK::MaxAd).get()), nullptr);
  EXPECT_TRUE(PublisherAds::Instance().IsRewardedReady());
  EXPECT_EQ(PublisherAnalytics::Instance().maxBytes, PublisherAnalytics::kDefaultMaxBytes);
}

TEST(HaverlyQuillModule, ReportsReadyButRunsNoLevelAction) {
  engine::Runtime runtime;
  HaverlyQuillModule module;
  int ready = 0, actions = 0;
  module.Init([&] { ++ready; });
  // The level actions are accepted but not run, unlike in the development module, so game flow
  // must not wait on them when this module is in use.
  module.NotifyLevelStarted(1, [&] { ++actions; });
  module.NotifyLevelCompleted(1, [&] { ++actions; });
  EXPECT_EQ(ready, 1);
  EXPECT_EQ(actions, 0);
  EXPECT_FLOAT_EQ(module.GetConfigValue("k", 1.5f), 1.5f);
}

}  // namespace
