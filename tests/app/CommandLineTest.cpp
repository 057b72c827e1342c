// The developer options of the command line: another scene document and a level author's
// template, refused without --dev, and a developer run that plays the given template.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "tests/app/HomeScene.h"

namespace {

// Rows go through CommandLine::Parse one by one. An accepted row is checked only for yielding a
// value, a refused one also for its message; the fields are looked at afterwards with both options
// given together.
TEST(CommandLine, SceneAndLevelAreDeveloperAids) {
  struct Case {
    std::vector<std::string> args;
    bool ok;
    // Matched as a substring, so the wording around it may change. Accepted rows leave it empty,
    // and it is not compared for them.
    const char* error;  // part of the message when refused
  };
  // --dev stands first in one accepted row and last in the other, so the parser may not judge an
  // option before it has seen the whole line. The last row pins that an empty file name is refused
  // like an absent one.
  const Case cases[] = {
      {{"--dev", "--scene", "scenes/MiniGameScene.json"}, true, ""},
      {{"--level", "levels/level3.json", "--dev"}, true, ""},
      {{"--scene", "scenes/MiniGameScene.json"}, false, "--scene is a developer aid: add --dev"},
      {{"--level", "levels/level3.json", "--headless"}, false, "--level is a developer aid"},
      {{"--dev", "--scene"}, false, "--scene needs a file name"},
      {{"--dev", "--level", ""}, false, "--level needs a file name"},
  };
  for (const Case& c : cases) {
    std::string what;
    for (const std::string& a : c.args) what += a + " ";
    std::string error;
    const auto cl = CommandLine::Parse(c.args, error);
    EXPECT_EQ(cl.has_value(), c.ok) << what;
    if (!c.ok) {
      EXPECT_NE(error.find(c.error), std::string::npos) << what << ": " << error;
    }
  }
  std::string error;
  const auto cl = CommandLine::Parse({"--dev", "--scene", "a.json", "--level", "b.json"}, error);
  ASSERT_TRUE(cl);
  EXPECT_EQ(cl->scene, "a.json");
  EXPECT_EQ(cl->level, "b.json");
  const std::string usage = CommandLine::Usage();
  EXPECT_NE(usage.find("--scene FILE"), std::string::npos);
  EXPECT_NE(usage.find("--level FILE"), std::string::npos);
}

TEST(CommandLine, ADeveloperRunPlaysTheAuthorsTemplateInPlaceOfTheCurrentLevel) {
  // Both passes set the same template, so the second proves that the template alone changes
  // nothing without developer mode. There totalLevel 5 with templateIndex left at 0 stores
  // ParentLevelNum 5, hence "Level5(Clone)".
  for (bool dev : {true, false}) {
    SCOPED_TRACE(dev ? "developer run" : "player's run");
    // Static state that outlives the scene: it is set before the scene is built and emptied at the
    // end of the pass.
    engine::Application::SetDevLevelTemplate("levels/level7.json");
    home_scene_test::HomeScene s({.totalLevel = 5, .dev = dev});
    s.Home().LoadLevel();
    engine::GameObject* level = s.Levels().currentLevel.get();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->name(), dev ? "Level7(Clone)" : "Level5(Clone)");
    EXPECT_EQ(s.Model().TotalLevelNum().Value(), 5) << "the counters stay the player's";
    engine::Application::SetDevLevelTemplate("");
  }
}

}  // namespace
