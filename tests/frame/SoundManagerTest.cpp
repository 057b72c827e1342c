// The observable switch value that the sound and vibration services share, and one sound channel.
#include "frame/SoundManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "frame/PropertyEvent.h"

namespace {

TEST(SoundSwitchProperty, EveryWriteCallsTheListenersEvenWhenTheValueIsUnchanged) {
  PropertyEvent<bool> on(false);
  std::vector<bool> heard;
  // Registration hands over no initial value, so the entries in heard come purely from the three
  // writes that follow.
  on.StartListener([&](bool v) { heard.push_back(v); });
  EXPECT_TRUE(heard.empty()) << "starting a listener alone calls nothing";
  on.Value(true);
  // Repeats the value already held. A property that filtered unchanged writes would leave two
  // entries here instead of three.
  on.Value(true);
  on.Value(false);
  EXPECT_EQ(heard, (std::vector<bool>{true, true, false}));
  EXPECT_FALSE(on.Value());
}

TEST(SoundSwitchProperty, AStartActionCallsTheWholeChainWithTheCurrentValue) {
  PropertyEvent<int> level(4);
  std::vector<std::string> calls;
  level.StartListener([&](int v) { calls.push_back("a" + std::to_string(v)); });
  // The start action runs the whole chain, not just the new listener. The first registration, made
  // without the flag, called nothing, so "a4" appears once and comes before "b4".
  level.StartListener([&](int v) { calls.push_back("b" + std::to_string(v)); },
                      /*isStartAction=*/true);
  EXPECT_EQ(calls, (std::vector<std::string>{"a4", "b4"}));
}

TEST(SoundSwitchProperty, StoppingRemovesOnlyThatListenerAndClearingRemovesAll) {
  PropertyEvent<bool> on;
  int a = 0, b = 0;
  const int idA = on.StartListener([&](bool) { ++a; });
  on.StartListener([&](bool) { ++b; });
  on.StopListener(idA);
  // Stopping an id a second time, and then one that was never handed out, must do nothing; the
  // listener counting b has to survive both.
  on.StopListener(idA);
  on.StopListener(12345);
  on.Value(true);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
  on.ClearAllListener();
  on.Value(false);
  EXPECT_EQ(b, 1);
}

TEST(SoundSwitchProperty, AListenerMayStopItselfWhileTheChainRuns) {
  PropertyEvent<bool> on;
  int once = 0, always = 0;
  int id = 0;
  id = on.StartListener([&](bool) {
    ++once;
    // id is captured by reference because it gets its value after the lambda is built. The lambda
    // first runs on a later write, when id is already set.
    on.StopListener(id);
  });
  on.StartListener([&](bool) { ++always; });
  on.Value(true);
  on.Value(true);
  EXPECT_EQ(once, 1);
  EXPECT_EQ(always, 2) << "the rest of the chain still ran on the first write";
}

// Keeps each call so a test can check order and repeats: opens grows by one per switch write, even
// when open does not change.
class RecordingPlayer : public ISoundPlayer {
 public:
  bool IsOpen() const override { return open; }
  void IsOpen(bool value) override {
    open = value;
    opens.push_back(value);
  }
  void Play(int id, bool isLoop) override { played.push_back({id, isLoop}); }
  void Stop(int id) override { stopped.push_back(id); }

  bool open = false;
  std::vector<bool> opens;
  std::vector<std::pair<int, bool>> played;
  std::vector<int> stopped;
};

TEST(SoundManager, StopBeforeInitIsLoggedAsAnError) {
  std::vector<std::pair<engine::LogLevel, std::string>> lines;
  auto previous = engine::Log::SetSink([&](engine::LogLevel l, const std::string& m) {
    lines.push_back({l, m});
  });
  SoundManager channel;
  channel.Property().Value(true);
  channel.Stop(2);
  channel.Play(2, false);
  // The sink refers to the local lines vector, so the earlier sink goes back before the
  // assertions, one of which can leave the test early.
  engine::Log::SetSink(std::move(previous));
  // Two calls are made without a player, yet a single error line is expected.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].first, engine::LogLevel::Error);
  EXPECT_EQ(lines[0].second, "音效没有初始化");
}

TEST(SoundManager, ThePlayerFollowsTheSwitchFromTheNextWriteOn) {
  SoundManager channel;
  auto player = std::make_shared<RecordingPlayer>();
  // The switch is on before Init, so an Init that pushed the value would show up as a first entry
  // in opens.
  channel.Property().Value(true);
  channel.Init(player);
  EXPECT_TRUE(player->opens.empty()) << "Init does not push the current value";
  channel.Property().Value(false);
  channel.Property().Value(false);
  EXPECT_EQ(player->opens, (std::vector<bool>{false, false}));

  channel.Init(player);  // again: still one listener
  channel.Property().Value(true);
  // Two writes gave two entries and this one adds a third. A listener registered twice would make
  // it four.
  EXPECT_EQ(player->opens.size(), 3u);
}

TEST(SoundManager, PlaysAndStopsReachThePlayerOnlyWhileTheSwitchIsOn) {
  SoundManager channel;
  auto player = std::make_shared<RecordingPlayer>();
  channel.Init(player);
  // Calls made while the switch is off are dropped, not queued: after the switch goes on, played
  // holds id 5 and nothing of id 1.
  channel.Play(1, true);
  channel.Stop(1);
  EXPECT_TRUE(player->played.empty()) << "the switch starts off";
  EXPECT_TRUE(player->stopped.empty());
  channel.Property().Value(true);
  channel.Play(5, true);
  channel.Stop(5);
  EXPECT_EQ(player->played, (std::vector<std::pair<int, bool>>{{5, true}}));
  EXPECT_EQ(player->stopped, (std::vector<int>{5}));
}

}  // namespace
