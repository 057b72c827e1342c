// The home screen's level path in the shipped scene: which level each of the nine places shows
// and how, the slider, the viewport that keeps the current place where it stands, the marks of
// hard and reward levels, a damaged counter and a broken level list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/LevelDataLevelType.h"
#include "tests/app/HomeScene.h"

namespace {

using home_scene_test::Boot;
using home_scene_test::HomeScene;
using T = LevelDataLevelType;

// Twenty levels: 5 hard, 6 a reward level, 7 both; the rest plain.
std::shared_ptr<MainPanelLevelData> TwentyLevels() {
  auto path = std::make_shared<MainPanelLevelData>();
  for (int n = 1; n <= 20; ++n) {
    std::vector<T> types{T::Normal};
    if (n == 5) types = {T::Hard};
    if (n == 6) types = {T::Reward};
    if (n == 7) types = {T::Hard, T::Reward};
    std::vector<RewardData> rewards;
    if (n == 6 || n == 7) rewards.push_back(RewardData{RewardType::Money, 10});
    path->levelDatas.emplace_back(n, types, rewards);
  }
  return path;
}

// One place of the path, read back from the scene in path order (the play button included).
struct Place {
  bool play = false;
  std::string number;  // the bubble's number, or the play button's text
  bool bright = false;
  bool hardMark = false;
  bool rewardMark = false;
  bool hardLabel = false;
};

bool Shown(const engine::Component* c) { return c && c->gameObject().activeSelf(); }
bool Shown(const engine::GameObject* g) { return g && g->activeSelf(); }

std::vector<Place> ReadPath(SelectLevel& path) {
  std::vector<Place> places;
  engine::Transform* content = path.playBtn->transform().parent();
  for (engine::Transform* child : content->children()) {
    Place p;
    if (auto* play = child->gameObject().GetComponent<PlayBtn>()) {
      p.play = true;
      p.number = play->levelText->text;
      p.hardMark = Shown(play->questImg.get());
      p.rewardMark = Shown(play->treasureBoxImg.get());
      p.hardLabel = Shown(play->hardLevelText.get());
    } else if (auto* icon = child->gameObject().GetComponent<LevelIcon>()) {
      p.number = icon->levelText->text;
      p.bright = icon->mainImg->color == icon->enableMainColor && icon->innerImg->color == icon->enableInnerColor;
      const bool grey =
          icon->mainImg->color == icon->unEnableMainColor && icon->innerImg->color == icon->unEnableInnerColor;
      EXPECT_NE(p.bright, grey) << "bubble " << p.number << " is either bright or grey";
      p.hardMark = Shown(icon->questImg.get());
      p.rewardMark = Shown(icon->treasureBoxImg.get());
    } else {
      continue;
    }
    places.push_back(p);
  }
  return places;
}

TEST(LevelPath, NinePlacesAroundTheCurrentLevel) {
  struct Case {
    const char* what;
    int stored;     // the total level number in the store
    int current;    // the level the path is drawn for
    int first;      // the number of the first place
    int playPlace;  // where the play button stands among the nine
  };
  const Case cases[] = {
      {"level 1", 1, 1, 1, 0},
      {"level 2", 2, 2, 1, 1},
      {"level 5", 5, 5, 2, 3},
      {"the last configured level", 20, 20, 17, 3},
      {"past the configured levels", 22, 22, 19, 3},
      {"far past them", 30, 30, 27, 3},
      {"a damaged counter", 0, 1, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HomeScene s({.totalLevel = c.stored, .templateIndex = 1, .levelPath = TwentyLevels()});
    s.Seconds(SelectLevel::kViewPortDelay + 0.05f);
    SelectLevel& path = s.Path();
    ASSERT_EQ(path.levelIcons.size(), 8u) << "one bubble in the scene and seven copies";
    for (auto& icon : path.levelIcons) EXPECT_EQ(icon->gameObject().name(), "LevelIcon");

    const std::vector<Place> places = ReadPath(path);
    ASSERT_EQ(places.size(), 9u);
    ASSERT_EQ(path.currentLevelDatas.size(), 9u);
    for (int i = 0; i < 9; ++i) {
      const int n = c.first + i;
      const Place& p = places[static_cast<size_t>(i)];
      SCOPED_TRACE("place " + std::to_string(i) + ", level " + std::to_string(n));
      EXPECT_EQ(path.currentLevelDatas[static_cast<size_t>(i)].Index, n);
      EXPECT_EQ(p.play, i == c.playPlace);
      if (p.play) {
        EXPECT_EQ(p.number, "Level " + std::to_string(n));
      } else {
        EXPECT_EQ(p.number, std::to_string(n));
        EXPECT_EQ(p.bright, n < c.current);
      }
      // Marks only on coming levels; the play button shows its own kind.
      const bool coming = n >= c.current;
      EXPECT_EQ(p.hardMark, coming && (n == 5 || n == 7));
      EXPECT_EQ(p.rewardMark, coming && (n == 6 || n == 7));
      EXPECT_EQ(p.hardLabel, p.play && (n == 5 || n == 7));
    }
    // Past the list the entries are plain levels numbered by place.
    for (const SingleLevelData& entry : path.currentLevelDatas)
      if (entry.Index > 20) {
        EXPECT_EQ(entry.LevelTypes, std::vector<T>{T::Normal});
        EXPECT_TRUE(entry.RewardDatas.empty());
      }

    EXPECT_FLOAT_EQ(path.m_Slider->value(), std::min(c.current, 4) / 9.0f);
    const float d = path.levelIconOffest;
    EXPECT_FLOAT_EQ(d, 170.0f) << "top padding 245 less half a 150 bubble";
    EXPECT_FLOAT_EQ(path.screenHeight, 1920.0f);
    const float k = static_cast<float>(c.playPlace);
    EXPECT_FLOAT_EQ(path.viewPortTrans->offsetMin().y, -d * k);
    EXPECT_FLOAT_EQ(path.viewPortTrans->offsetMax().y, -(1920.0f - d - d * (8 - k)));
    // So the play button stands at the same height wherever it is among the nine (the home
    // screen shown, for the levels that start at once).
    if (!s.Home().ShowIng) {
      HomePanel::BackHome();
      s.Seconds(SelectLevel::kViewPortDelay + 0.05f);
    }
    EXPECT_NEAR(HomeScene::ScreenOf(*path.playBtn).y, 415.0f, 1.0f);
    if (c.stored < 1) {
      bool warned = false;
      // Put right where the counter is read, or failing that by the path itself.
      for (const auto& [level, msg] : s.log.lines)
        warned |= msg.find("below 1") != std::string::npos || msg.find("put right") != std::string::npos;
      EXPECT_TRUE(warned) << "the damaged counter is reported";
    }
    EXPECT_TRUE(s.log.Errors().empty()) << s.log.Errors().front();
  }
}

TEST(LevelPath, ALevelListWithAGapIsReportedAndThePathShowsPlainLevels) {
  auto path = TwentyLevels();
  path->levelDatas.erase(path->levelDatas.begin() + 3);  // 1, 2, 3, 5, 6 ...
  HomeScene s({.totalLevel = 5, .levelPath = path});
  s.Seconds(0.2f);
  ASSERT_EQ(s.log.Errors().size(), 1u);
  const std::string error = s.log.Errors().front();
  EXPECT_NE(error.find("level path"), std::string::npos) << error;
  EXPECT_NE(error.find("numbered 5, expected 4"), std::string::npos) << error;
  const std::vector<Place> places = ReadPath(s.Path());
  ASSERT_EQ(places.size(), 9u);
  for (const Place& p : places) EXPECT_FALSE(p.hardMark || p.rewardMark || p.hardLabel) << p.number;
  EXPECT_EQ(places[3].number, "Level 5");
}

TEST(LevelPath, AWinAndTheWayHomeRedrawThePath) {
  HomeScene s({.totalLevel = 6});
  s.Seconds(0.2f);
  ASSERT_EQ(ReadPath(s.Path())[3].number, "Level 6");
  HomeScene::ButtonBelow(s.Path(), "PlayBtn").Press();
  ASSERT_EQ(GameManager::gameState, GameState::Playing);
  GameManager::Instance()->ChangeGameState(GameState::Completed);
  s.Frames(2);
  HomePanel::BackHome();
  s.Seconds(0.2f);
  const std::vector<Place> places = ReadPath(s.Path());
  EXPECT_EQ(places[3].number, "Level 7");
  EXPECT_EQ(places[2].number, "6");
  EXPECT_TRUE(places[2].bright);
}

TEST(LevelPath, TheHomeScreenWithItsPathLooksRight) {
  HomeScene s({.totalLevel = 5, .levelPath = TwentyLevels()});
  s.Seconds(0.3f);
  const engine::RgbaImage shot = s.Shot("home-path");
  SelectLevel& path = s.Path();
  // In path order the bubbles hold 2, 3, 4 (passed) and 6 ... 10 (coming).
  LevelIcon& passed = *path.levelIcons[0];
  LevelIcon& coming = *path.levelIcons[4];
  ASSERT_EQ(passed.levelText->text, "2");
  ASSERT_EQ(coming.levelText->text, "7");
  // A bubble's edge is its main colour, its middle the inner colour behind the number.
  auto edge = [&](LevelIcon& icon) {
    glm::vec2 p = HomeScene::ScreenOf(icon);
    return shot.At(static_cast<int>(p.x), 960 - 1 - static_cast<int>(p.y) + 35);
  };
  EXPECT_TRUE(HomeScene::Near(edge(passed), passed.enableMainColor));
  EXPECT_TRUE(HomeScene::Near(edge(coming), coming.unEnableMainColor));
  EXPECT_TRUE(Shown(coming.questImg.get()) && Shown(coming.treasureBoxImg.get())) << "level 7 is hard and a reward";
  const glm::vec2 play = HomeScene::ScreenOf(*path.playBtn);
  EXPECT_TRUE(HomeScene::Near(shot.At(static_cast<int>(play.x) + 110, 960 - 1 - static_cast<int>(play.y)),
                              {0x4C / 255.0f, 0xD9 / 255.0f, 0x64 / 255.0f, 1}))
      << "the play button, right of its text";
  EXPECT_TRUE(s.log.Errors().empty()) << s.log.Errors().front();
}

}  // namespace
