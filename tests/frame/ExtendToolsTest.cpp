/*
 * Checks the ExtendTools helpers in two ways. Text, list and geometry helpers are called directly
 * and compared with tables or with known results, while the helpers that touch transforms, tweens,
 * time or input run in a live scene advanced by hand with fixed frame lengths. Random, Time and
 * the log sink are global state, so the tests that draw numbers seed the generator first, and
 * warnings are read through a capture that puts the earlier sink back when it ends.
 */
#include "frame/ExtendTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/EngineSystems.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdater.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

// Collects what is logged while it lives.
class LogCapture {
 public:
  // The sink holds a pointer to this object, so the capture must stay where it was built while it
  // is installed.
  LogCapture() {
    previous_ = engine::Log::SetSink([this](engine::LogLevel level, const std::string& msg) {
      entries.push_back({level, msg});
    });
  }
  // Puts back the sink that was active before. Captures that overlap must therefore end in the
  // reverse order of their creation.
  ~LogCapture() { engine::Log::SetSink(previous_); }
  struct Entry {
    engine::LogLevel level;
    std::string text;
  };
  std::vector<Entry> entries;

 private:
  engine::Log::Sink previous_;
};

class RunningScene : public ::testing::Test {
 protected:
  // Eight frames make exactly one second, so a delay of 0.25 s ends on the second frame and not
  // one later.
  static constexpr float kDt = 0.125f;  // sums without rounding
  engine::Runtime rt;
  engine::Scene& scene = rt.CreateScene("Tools");
  void SetUp() override {
    engine::EngineSystems::InstallWithoutPlatform();
    rt.ActivateScene(scene);
  }
  void Frames(int n, float dt = kDt) { rt.RunFrames(n, dt); }
};

// ---- ConvertToKMGString ----

struct KmgRow {
  float data;
  // Matters only for values below 1000. From there on the size of the scaled number decides: two
  // decimals below 10, one below 100, none from 100 up.
  int decimals;
  const char* expected;
};

// The suffix is chosen before rounding and is not moved up afterwards. 999999 is scaled to
// 999.999, gets no decimals and reads 1000K, not 1M. In the same way 999.996 stays without a
// suffix and reads 1000. Trailing zeros are dropped, so 9999 goes from 9.999 through 10.00 to 10K.
TEST(ExtendToolsKmg, FloatTable) {
  const KmgRow rows[] = {
      {0.0f, 2, "0"},
      {999.0f, 2, "999"},
      {12.5f, 2, "12.5"},
      {12.3f, 2, "12.3"},
      {0.125f, 2, "0.12"},  // exact tie in binary: to even
      {0.375f, 2, "0.38"},  // exact tie: to even upwards
      {2.5f, 0, "2"},
      {3.5f, 0, "4"},
      {-0.001f, 2, "0"},  // never "-0"
      {999.996f, 2, "1000"},
      {1000.0f, 2, "1K"},
      {1234.0f, 2, "1.23K"},
      {1500.0f, 2, "1.5K"},
      {9999.0f, 2, "10K"},
      {12250.0f, 2, "12.2K"},  // 12.25 to even
      {12350.0f, 2, "12.4K"},
      {12345.0f, 2, "12.3K"},
      {100000.0f, 2, "100K"},
      {999999.0f, 2, "1000K"},
      {-2500.0f, 2, "-2.5K"},
      {-999.0f, 2, "-999"},
      {1500000.0f, 2, "1.5M"},
      {12345678.0f, 2, "12.3M"},
      {123456789.0f, 2, "123M"},
      {1e9f, 2, "1B"},
      {2.5e12f, 2, "2.5T"},
      {1e15f, 2, "1000T"},  // as a float it lies just below 10^15
      {1.5e16f, 2, "15aa"},
      {1e18f, 2, "1000aa"},  // as a float it lies just below 10^18
      {2e18f, 2, "2bb"},
      {3.25e21f, 1, "3250bb"},
      {1234.0f, 0, "1.23K"},  // the group's decimals, not the caller's
  };
  for (const KmgRow& r : rows)
    EXPECT_EQ(ExtendTools::ConvertToKMGString(r.data, r.decimals), r.expected)
        << "data " << r.data << ", decimals " << r.decimals;
}

// The two forms have different upper limits: 16 decimals are already too many for a float, and 29
// are too many for decimal text.
TEST(ExtendToolsKmg, BadDecimalPlacesThrow) {
  EXPECT_THROW(ExtendTools::ConvertToKMGString(1.0f, -1), std::out_of_range);
  EXPECT_THROW(ExtendTools::ConvertToKMGString(1.0f, 16), std::out_of_range);
  EXPECT_THROW(ExtendTools::ConvertToKMGString("1", 29), std::out_of_range);
}

TEST(ExtendToolsKmg, NonFiniteWarns) {
  LogCapture log;
  EXPECT_EQ(ExtendTools::ConvertToKMGString(std::numeric_limits<float>::infinity(), 2), "Infinity");
  // Stops the test when nothing was logged, since the next line indexes the first entry.
  ASSERT_EQ(log.entries.size(), 1u);
  EXPECT_EQ(log.entries[0].level, engine::LogLevel::Warning);
}

// The number is given as text, so its digits are exact and its count of decimals is part of the
// input.
struct DecimalRow {
  const char* data;
  int decimals;
  const char* expected;
};

// Differs from the float table in two ways. Zeros carried by the input or produced by rounding are
// kept: 1000 gives 1K but 1000.00 gives 1.00K, and 9999 gives 10.00K. Ties are judged on the
// decimal digits, so 0.135 is a true tie and goes to the even 0.14, while 0.125 goes to 0.12. A
// negative value that rounds to zero loses its sign.
TEST(ExtendToolsKmg, DecimalTable) {
  const DecimalRow rows[] = {
      {"0", 2, "0"},
      {"999", 2, "999"},
      {"12.5", 2, "12.5"},
      {"12.50", 2, "12.50"},  // the scale the number carries is kept
      {"0.125", 2, "0.12"},
      {"0.135", 2, "0.14"},
      {"0.1251", 2, "0.13"},  // above the half
      {"-0.001", 2, "0.00"},
      {"999.999", 2, "1000.00"},
      {"1000", 2, "1K"},
      {"1000.00", 2, "1.00K"},
      {"1234", 2, "1.23K"},
      {"1500", 2, "1.5K"},
      {"9999", 2, "10.00K"},
      {"12250", 2, "12.2K"},
      {"12350", 2, "12.4K"},  // an exact tie here, unlike the float form
      {"12345", 2, "12.3K"},
      {"999999", 2, "1000K"},
      {"-2500", 2, "-2.5K"},
      {"+2500", 2, "2.5K"},
      {"1500000", 2, "1.5M"},
      {"999999999999999999", 2, "1000aa"},
      {"1000000000000000000", 2, "1bb"},
      {"2345000000000000000000", 2, "2345bb"},
      {"1234567890000000000.5", 2, "1.23bb"},
      {"007", 2, "7"},
      {".5", 2, "0.5"},
  };
  for (const DecimalRow& r : rows)
    EXPECT_EQ(ExtendTools::ConvertToKMGString(std::string_view(r.data), r.decimals), r.expected)
        << "data " << r.data;
}

TEST(ExtendToolsKmg, DecimalTextMustBeANumber) {
  // Exponents, blanks, group separators, a second sign or point, and text without a digit are all
  // refused. A missing leading digit is not an error: .5 is accepted in the table above.
  for (const char* bad : {"", "-", ".", "1e5", "1.2.3", " 12", "12 ", "1,000", "--1"})
    EXPECT_THROW(ExtendTools::ConvertToKMGString(std::string_view(bad), 2), std::invalid_argument)
        << "\"" << bad << "\"";
}

// ---- Times ----

TEST(ExtendToolsTime, FormatTime) {
  // Fractions of a second are cut off, not rounded, so 59.99 stays at 59. Hours do not wrap into
  // days: 90000 s is 25 hours, and 360000 s needs three digits.
  const struct {
    double t;
    const char* expected;
  } rows[] = {{0, "00:00:00"},     {59, "00:00:59"},      {59.99, "00:00:59"}, {3661, "01:01:01"},
              {90000, "25:00:00"}, {360000, "100:00:00"}, {86399, "23:59:59"}};
  for (const auto& r : rows) EXPECT_EQ(ExtendTools::FormatTime(r.t), r.expected) << r.t;
}

// 90061 s is 86400 + 3600 + 60 + 1, which gives 1D 1H 1M; the odd second is dropped. Unlike
// FormatTime, the parts are not padded with zeros.
TEST(ExtendToolsTime, FormatTimeDay) {
  const struct {
    double t;
    const char* expected;
  } rows[] = {{90061, "1D 1H 1M"},
              {59, "0D 0H 0M"},
              {12 * 86400.0 + 3599, "12D 0H 59M"},
              {86399, "0D 23H 59M"}};
  for (const auto& r : rows) EXPECT_EQ(ExtendTools::FormatTime_Day(r.t), r.expected) << r.t;
}

// Not-a-number and a value too large to split into days both read as zero, with one warning per
// call.
TEST(ExtendToolsTime, UnusableTimeWarnsAndReadsZero) {
  LogCapture log;
  EXPECT_EQ(ExtendTools::FormatTime(std::nan("")), "00:00:00");
  EXPECT_EQ(ExtendTools::FormatTime_Day(1e300), "0D 0H 0M");
  EXPECT_EQ(log.entries.size(), 2u);
}

// ---- Tags ----

TEST(ExtendToolsTags, Forms) {
  EXPECT_EQ(ExtendTools::AddColorTag("x", "red"), "<color=\"red\">x</color>");
  EXPECT_EQ(ExtendTools::AddTag("x", "size", "40"), "<size=\"40\">x</size>");
  EXPECT_EQ(ExtendTools::AddSizeTag("x", 40), "<size=\"40\">x</size>");
  EXPECT_EQ(ExtendTools::AddBoldTag("x"), "<b>x</b>");
  EXPECT_EQ(ExtendTools::AddItalicTag("x"), "<i>x</i>");
  // Without a value the tag has no attribute, and an empty text is still wrapped.
  EXPECT_EQ(ExtendTools::AddTag("", "u"), "<u></u>");
}

// ---- Lists ----

std::vector<int> Iota(int n) {
  std::vector<int> v(static_cast<size_t>(n));
  std::iota(v.begin(), v.end(), 0);
  return v;
}

// Seeding twice with the same number must give the same order, while a second shuffle without a
// reseed goes on from the generator's current state.
TEST(ExtendToolsLists, ShuffleRepeatsUnderASeedAndKeepsTheItems) {
  engine::Random::InitState(1234);
  std::vector<int> a = Iota(20);
  ExtendTools::Shuffle(a);
  std::vector<int> b = Iota(20);
  ExtendTools::Shuffle(b);  // same tick, no reseed: a different order
  engine::Random::InitState(1234);
  std::vector<int> c = Iota(20);
  ExtendTools::Shuffle(c);

  EXPECT_EQ(a, c);
  EXPECT_NE(a, b);
  EXPECT_NE(a, Iota(20));
  // Sorting destroys the shuffled order, so it comes after the comparisons that need it.
  std::sort(a.begin(), a.end());
  EXPECT_EQ(a, Iota(20));
}

TEST(ExtendToolsLists, ShuffleDrawsOneNumberPerSwap) {
  // n items take n - 1 draws, from n down to 2 candidates: nothing else touches the generator.
  engine::Random::InitState(99);
  std::vector<int> v = Iota(5);
  ExtendTools::Shuffle(v);
  // Kept as a copy, because the reseed below changes the shared generator.
  const std::mt19937 after = engine::Random::Generator();

  engine::Random::InitState(99);
  // Replays the draws with 5, 4, 3 and 2 candidates. The bounds must match too, since the
  // generator states are compared and not just the number of calls.
  for (int n = 5; n > 1; --n) engine::Random::Range(0, n);
  EXPECT_TRUE(after == engine::Random::Generator());
}

// A list with fewer than two items has nothing to swap, so the generator must be left in exactly
// the state it had.
TEST(ExtendToolsLists, ShuffleOfOneOrNoItemDrawsNothing) {
  engine::Random::InitState(7);
  const std::mt19937 before = engine::Random::Generator();
  std::vector<std::string> one = {"only"};
  ExtendTools::Shuffle(one);
  std::vector<std::string> none;
  ExtendTools::Shuffle(none);
  EXPECT_EQ(one, std::vector<std::string>{"only"});
  EXPECT_TRUE(before == engine::Random::Generator());
}

TEST(ExtendToolsLists, GetListItemRandomReachesEveryItemOnly) {
  engine::Random::InitState(5);
  const std::vector<int> list = {10, 20, 30};
  std::vector<int> seen;
  // With three items, 200 draws all but rule out that one is never picked, and the fixed seed
  // makes the outcome the same on each run.
  for (int i = 0; i < 200; ++i) seen.push_back(ExtendTools::GetListItemRandom(list));
  for (int v : list) EXPECT_NE(std::find(seen.begin(), seen.end(), v), seen.end()) << v;
  for (int v : seen) EXPECT_NE(std::find(list.begin(), list.end(), v), list.end()) << v;
}

// An empty list gives the item type's default value, here 0, a null pointer and an empty string,
// and each call logs a warning.
TEST(ExtendToolsLists, GetListItemRandomOfEmptyWarnsAndYieldsEmpty) {
  LogCapture log;
  EXPECT_EQ(ExtendTools::GetListItemRandom(std::vector<int>{}), 0);
  EXPECT_EQ(ExtendTools::GetListItemRandom(std::vector<int*>{}), nullptr);
  EXPECT_EQ(ExtendTools::GetListItemRandom(std::vector<std::string>{}), "");
  ASSERT_EQ(log.entries.size(), 3u);
  EXPECT_EQ(log.entries[0].level, engine::LogLevel::Warning);
}

// Declaring the copy constructor removes the implicit move, so a vector that moves its items
// around also counts as copying.
struct Counted {
  static inline int copies = 0;
  int value = 0;
  explicit Counted(int v) : value(v) {}
  Counted(const Counted& o) : value(o.value) { ++copies; }
};

TEST(ExtendToolsLists, CopyListSharesItemsCloneCopiesThem) {
  int x = 1, y = 2;
  const std::vector<int*> pointers = {&x, &y};
  std::vector<int*> copy = ExtendTools::CopyList(pointers);
  EXPECT_EQ(copy, pointers);
  // Shortening the copy must leave the source at two entries: the pointers are shared, the list is
  // not.
  copy.pop_back();
  EXPECT_EQ(pointers.size(), 2u);

  const std::vector<Counted> items = {Counted(3), Counted(4)};
  // Building items from a braced list has already made copies, so the count restarts just before
  // the clone.
  Counted::copies = 0;
  const std::vector<Counted> clones = ExtendTools::CloneListReflect(items);
  ASSERT_EQ(clones.size(), 2u);
  EXPECT_EQ(clones[0].value, 3);
  EXPECT_EQ(clones[1].value, 4);
  EXPECT_NE(&clones[0], &items[0]);
  // A lower bound, because growing the result may copy items more than once.
  EXPECT_GE(Counted::copies, 2);
}

// ---- Geometry ----

TEST(ExtendToolsGeometry, RotateRoundTurnsAboutTheAxisThroughTheCenter) {
  // Relative to the center the point is (1, 0, 0). A quarter turn about +y makes it (0, 0, -1),
  // and adding the center back gives (1, 0, 0).
  const glm::vec3 p = ExtendTools::RotateRound({2, 0, 1}, {1, 0, 1}, {0, 1, 0}, 90.0f);
  EXPECT_NEAR(p.x, 1.0f, 1e-5f);
  EXPECT_NEAR(p.y, 0.0f, 1e-5f);
  EXPECT_NEAR(p.z, 0.0f, 1e-5f);  // +x turned a quarter about +y goes to -z
  const glm::vec3 q = ExtendTools::RotateRound({0, 3, 0}, {0, 0, 0}, {0, 0, 5}, 90.0f);
  EXPECT_NEAR(q.x, -3.0f, 1e-5f);  // the axis length does not matter
  EXPECT_NEAR(q.y, 0.0f, 1e-5f);
  // An axis of zero length has no direction to normalise, so the point comes back unchanged,
  // exactly.
  EXPECT_EQ(ExtendTools::RotateRound({4, 5, 6}, {0, 0, 0}, {0, 0, 0}, 45.0f), glm::vec3(4, 5, 6));
}

TEST(ExtendToolsGeometry, RandomPointInCircleTakesTheQuadrantsInTurn) {
  engine::Random::InitState(3);
  const glm::vec3 center(1, 5, -1);
  const float radius = 2.0f;
  const auto points = ExtendTools::RandomPointInCircle(40, radius, center);
  ASSERT_EQ(points.size(), 40u);
  // The signs of x and z for points 0 to 3, after which the pattern repeats. The second component
  // stands for z, as the circle lies flat at the center's height.
  const glm::vec2 signs[] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
  for (size_t i = 0; i < points.size(); ++i) {
    const glm::vec3 d = points[i] - center;
    EXPECT_EQ(points[i].y, center.y);
    // The small allowance covers rounding when the center is added and taken off again.
    EXPECT_LE(std::hypot(d.x, d.z), radius + 1e-5f) << i;
    EXPECT_GE(d.x * signs[i % 4].x, 0.0f) << i;
    EXPECT_GE(d.z * signs[i % 4].y, 0.0f) << i;
  }
  EXPECT_TRUE(ExtendTools::RandomPointInCircle(0, radius, center).empty());
}

// ---- Transforms and tweens ----

using ExtendToolsScene = RunningScene;

TEST_F(ExtendToolsScene, LocalTranResetPutsBelowTheParentAtItsOrigin) {
  engine::GameObject* parent = scene.CreateObject("Parent");
  // The parent is moved and turned, so resetting the world pose in place of the local one would
  // fail the checks below.
  parent->transform().SetPosition({5, 6, 7});
  parent->transform().SetEulerAngles({0, 90, 0});
  engine::GameObject* item = scene.CreateObject("Item");
  item->transform().SetPosition({1, 2, 3});
  item->transform().SetLocalScale({3, 3, 3});
  item->transform().SetEulerAngles({10, 20, 30});

  ExtendTools::LocalTranReset(&item->transform(), &parent->transform());
  EXPECT_EQ(item->transform().parent(), &parent->transform());
  EXPECT_EQ(item->transform().localPosition(), glm::vec3(0));
  EXPECT_EQ(item->transform().localScale(), glm::vec3(1));
  // The quaternion constructor takes w first, so this is no rotation.
  EXPECT_EQ(item->transform().localRotation(), glm::quat(1, 0, 0, 0));

  engine::GameObject* other = scene.CreateObject("Other");
  // This form sets a given local scale in place of one; position and rotation are reset as before.
  ExtendTools::LocalTranReset(&item->transform(), {2, 2, 2}, &other->transform());
  EXPECT_EQ(item->transform().parent(), &other->transform());
  EXPECT_EQ(item->transform().localScale(), glm::vec3(2));
  EXPECT_EQ(item->transform().localPosition(), glm::vec3(0));
}

TEST_F(ExtendToolsScene, ClickBtnEffectSnapsToOneAndPunchesBack) {
  engine::Transform& btn = scene.CreateObject("Btn")->transform();
  // Starts away from one, so the snap can be seen before any frame has run.
  btn.SetLocalScale(glm::vec3(1.1f));

  ExtendTools::ClickBtnEffect(&btn, 0.3f);
  EXPECT_EQ(btn.localScale(), glm::vec3(1.0f));

  Frames(1, 0.02f);
  EXPECT_LT(btn.localScale().x, 1.0f);  // the first swing goes inward
  // The punch is 0.06 deep, so the scale must not fall below 0.94, apart from rounding.
  EXPECT_GT(btn.localScale().x, 0.94f - 1e-4f);
  EXPECT_EQ(btn.localScale().x, btn.localScale().z);

  Frames(20, 0.02f);  // well past 0.22 s
  EXPECT_EQ(btn.localScale(), glm::vec3(1.0f));
  EXPECT_FALSE(engine::Tweens::IsTweening(&btn));
}

TEST_F(ExtendToolsScene, RepeatedTapsDoNotStackPunches) {
  engine::Transform& btn = scene.CreateObject("Btn")->transform();
  engine::Transform& other = scene.CreateObject("Other")->transform();
  // A move on the same transform, which a repeated tap must leave running: only the earlier punch
  // may be ended.
  engine::DOLocalMove(btn, {0, 5, 0}, 1.0f);
  ExtendTools::ClickBtnEffect(&other);

  ExtendTools::ClickBtnEffect(&btn);
  Frames(3, 0.02f);
  // Makes sure the second tap really lands during a punch; otherwise the snap checked below would
  // prove nothing.
  ASSERT_NE(btn.localScale().x, 1.0f);
  ExtendTools::ClickBtnEffect(&btn);  // mid-punch
  EXPECT_EQ(btn.localScale(), glm::vec3(1.0f));
  // A punch left over from the first tap would make this four.
  EXPECT_EQ(engine::Tweens::ActiveCount(), 3);  // the move, one punch each

  Frames(15, 0.02f);  // 0.3 s: ended 0.22 s after the second tap
  EXPECT_EQ(btn.localScale(), glm::vec3(1.0f));
  EXPECT_EQ(other.localScale(), glm::vec3(1.0f));
  EXPECT_TRUE(engine::Tweens::IsTweening(&btn));  // the move is still on
  EXPECT_GT(btn.localPosition().y, 0.0f);
}

// A missing transform is reported with one error and the call returns without touching anything.
TEST_F(ExtendToolsScene, ClickBtnEffectWithoutTransformLogsAnError) {
  LogCapture log;
  ExtendTools::ClickBtnEffect(nullptr);
  ASSERT_EQ(log.entries.size(), 1u);
  EXPECT_EQ(log.entries[0].level, engine::LogLevel::Error);
}

// The delay is per repetition: 0.5 s three times calls at 0.5, 1.0 and 1.5 s. The last eight
// frames show that nothing follows the final repetition.
TEST_F(ExtendToolsScene, TweenForDelayCallsAtTheEndOfEveryRepetition) {
  int three = 0, one = 0;
  ExtendTools::TweenForDelay(0.5f, 3, [&] { ++three; });
  ExtendTools::TweenForDelay(0.25f, [&] { ++one; });
  Frames(1);
  EXPECT_EQ(three, 0);
  EXPECT_EQ(one, 0);
  Frames(1);  // 0.25 s
  EXPECT_EQ(one, 1);
  Frames(2);  // 0.5 s
  EXPECT_EQ(three, 1);
  Frames(8);  // 1.5 s
  EXPECT_EQ(three, 3);
  Frames(8);
  EXPECT_EQ(three, 3);
  EXPECT_EQ(one, 1);
}

TEST_F(ExtendToolsScene, TweenForDelayFollowsTheTimeScale) {
  int calls = 0;
  ExtendTools::TweenForDelay(0.25f, 1, [&] { ++calls; });
  engine::Time::SetTimeScale(0.0f);
  // 1.25 s of frames at scale zero add nothing to the delay, which then needs 0.25 s of its own
  // once the scale is back at one.
  Frames(10);
  EXPECT_EQ(calls, 0);
  engine::Time::SetTimeScale(1.0f);
  Frames(3);
  EXPECT_EQ(calls, 1);
}

// Calls KeyDownTest from inside the frame, where key presses are visible.
class KeyProbe : public engine::Component {
 public:
  int space = 0, a = 0;

 protected:
  void Update() override {
    ExtendTools::KeyDownTest(engine::KeyCode::Space, [this] { ++space; });
    ExtendTools::KeyDownTest(engine::KeyCode::A, [this] { ++a; });
    // A null callback must be accepted even on the frame when the key goes down.
    ExtendTools::KeyDownTest(engine::KeyCode::Space, nullptr);
  }
};

TEST_F(ExtendToolsScene, KeyDownTestCallsOnTheFrameTheKeyWentDown) {
  auto* probe = scene.CreateObject("Probe")->AddComponent<KeyProbe>();
  engine::Input::QueueKeyDown(engine::KeyCode::Space);
  Frames(1);
  EXPECT_EQ(probe->space, 1);
  EXPECT_EQ(probe->a, 0);
  // No release was queued, so the key is still held here, and holding it must not call again.
  Frames(2);
  EXPECT_EQ(probe->space, 1);
}

TEST_F(ExtendToolsScene, TimeSwitches) {
  // Starts from unusual values to show that the switches set fixed results. Bullet time gives 0.06
  // and 0.02 * 0.06 = 0.0012, not a fraction of the 0.01 set here.
  engine::Time::SetTimeScale(0.5f);
  engine::Time::SetFixedDeltaTime(0.01f);
  ExtendTools::BulletTime();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.06f);
  EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.0012f);
  ExtendTools::StopTime();
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_EQ(engine::Time::fixedDeltaTime(), 0.0f);
  Frames(2);  // a zero fixed step must not hang the frame
  ExtendTools::NormalTime();
  // Normal time means scale 1 and a step of 0.02; the values from before the switches are not
  // brought back.
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
}

TEST_F(ExtendToolsScene, SelfPlayAndSelfStopOnlyChangeWhatNeedsChanging) {
  auto* ps = scene.CreateObject("Sparks")->AddComponent<engine::ParticleSystem>();
  // Puts the system in a known stopped state, so the first SelfPlay has something to change.
  ps->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
  ASSERT_TRUE(ps->isStopped());
  int played = 0;
  ExtendTools::SelfPlay(ps, [&] { ++played; });
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_EQ(played, 1);
  ExtendTools::SelfPlay(ps, [&] { ++played; });  // already playing: no call
  EXPECT_EQ(played, 1);
  // The callback may be left out, and playing a system that already plays is harmless.
  ExtendTools::SelfPlay(ps);

  ExtendTools::SelfStop(ps);
  EXPECT_FALSE(ps->isPlaying());
  ExtendTools::SelfStop(ps);
  EXPECT_FALSE(ps->isPlaying());
}

// Its own runtime: one without an event system first.
TEST(ExtendToolsPointer, IsClickUIAsksTheEventSystemAboutThePointer) {
  engine::Runtime rt;
  rt.Install<engine::Input>();
  engine::Scene& scene = rt.CreateScene("Tools");
  rt.ActivateScene(scene);
  engine::Screen::SetSize(540, 960);
  engine::GameObject* root = scene.CreateObject("Canvas");
  auto* canvas = root->AddComponent<engine::Canvas>();
  // The canvas updater is installed only further down, so the canvas is placed by hand here.
  canvas->UpdateRootPlacement();
  // A 100 x 100 image in the middle of the screen: pixels 220..320 by 430..530.
  engine::GameObject* imageObject = scene.CreateObject("Image", &root->transform());
  imageObject->AddComponent<engine::RectTransform>();
  auto* image = imageObject->AddComponent<engine::Image>();
  // Presses at the center of the 540 x 960 screen, which lies inside the image.
  engine::Input::QueuePointer({engine::PointerPhase::Down, {270, 480}});
  rt.Frame(0.125f);
  EXPECT_FALSE(ExtendTools::IsClickUI());  // no event system

  rt.Install<engine::CanvasUpdater>();
  rt.Install<engine::EventSystem>();
  // No frame runs after the installs, so the answer comes from the pointer position the earlier
  // frame left behind.
  EXPECT_TRUE(ExtendTools::IsClickUI());
  image->raycastTarget = false;
  EXPECT_FALSE(ExtendTools::IsClickUI());
  // Made hittable again, so that the last answer depends on the pointer having moved to (10, 10),
  // outside the image.
  image->raycastTarget = true;
  engine::Input::QueuePointer({engine::PointerPhase::Up, {10, 10}});
  rt.Frame(0.125f);
  EXPECT_FALSE(ExtendTools::IsClickUI());
}

// An empty component that gives the component form of Log something to name.
class Named : public engine::Component {};

// The label goes before the value, joined by a colon. A transform is labelled with its object's
// name, while a component uses its DebugName, which also holds the path in the scene.
TEST_F(ExtendToolsScene, LogForms) {
  engine::GameObject* root = scene.CreateObject("Root");
  engine::GameObject* child = scene.CreateObject("Child", &root->transform());
  auto* named = child->AddComponent<Named>();
  // Starts after the objects are built, so only the five calls below are collected.
  LogCapture log;
  ExtendTools::Log("v", "key");
  ExtendTools::Log(3, "key");
  ExtendTools::Log(1.5f, "key");
  ExtendTools::Log(child->transform(), "v");
  ExtendTools::Log(*named, "v");
  std::vector<std::string> texts;
  for (const auto& e : log.entries) texts.push_back(e.text);
  const std::vector<std::string> expected = {"key:v", "key:3", "key:1.5", "Child:v",
                                             named->DebugName() + ":v"};
  EXPECT_EQ(texts, expected);
  EXPECT_NE(texts.back().find("/Root/Child"), std::string::npos);
}

}  // namespace
