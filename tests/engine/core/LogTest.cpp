/*
 * Checks how log text is stripped of its tags or turned into terminal colours, and which messages
 * reach a replaced sink.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"

using engine::Log;
using engine::LogLevel;

TEST(LogTest, ColourTagsBecomeAnsiOrAreStripped) {
  const std::string tagged = "load <color=\"green\">level 3</color> done";
  EXPECT_EQ(Log::StripTags(tagged), "load level 3 done");
  EXPECT_EQ(Log::ToAnsi(tagged), "load \x1b[32mlevel 3\x1b[0m done");
  EXPECT_EQ(Log::StripTags("<b>bold</b> <size=\"12\">x</size>"), "bold x");
}

TEST(LogTest, TheSwitchSilencesAllButErrors) {
  std::vector<std::pair<LogLevel, std::string>> got;
  auto old = Log::SetSink([&](LogLevel l, const std::string& m) { got.emplace_back(l, m); });
  // While the switch is off only errors pass. Once it is on, the Warning minimum drops Info, so
  // two of five messages arrive, the last without its tags.
  Log::SetEnabled(false);
  Log::Info("hidden");
  Log::Warning("hidden too");
  Log::Error("shown");
  Log::SetEnabled(true);
  Log::SetMinLevel(LogLevel::Warning);
  Log::Info("below the level");
  Log::Warning("<color=red>warned</color>");
  Log::SetMinLevel(LogLevel::Info);
  Log::SetSink(old);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].second, "shown");
  EXPECT_EQ(got[1].second, "warned");
}
