// A lost level is reported to analytics once, whichever road the player takes after the loss:
// the shipped game scene, a small level lost through the pointer, the rescue panel and its
// restart, or the home screen over the level while the loss is decided.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "puzzle/Pedestal.h"
#include "puzzle/ReceiveLinkObj.h"
#include "puzzle/ReceiveLinkObjMgr.h"
#include "puzzle/ReceiveObjPos.h"
#include "puzzle/Ring.h"
#include "puzzle/RingAni.h"
#include "puzzle/RingManager.h"
#include "screens/HomePanel.h"
#include "tests/app/LevelEndScene.h"
#include "tests/support/puzzle/PuzzleFixture.h"

namespace {

using level_end_test::LevelEndScene;

// Parallel bands, three of each colour, one bottle place per colour of which one is open, and
// one slot: a band of a colour that no bottle on show takes fills the last slot.
class LostLevel {
 public:
  // Free bands side by side on one plate, within the fixed camera's view.
  static engine::Json Template(int colours) {
    const int count = 3 * colours;
    const float step = 4.0f / static_cast<float>(count - 1);
    engine::Json bands = engine::Json::array();
    for (int i = 0; i < count; ++i) {
      const float z = -2.0f + step * static_cast<float>(i);
      bands.push_back(puzzle_test::Band("Ring" + std::to_string(i), {-1, 0, z}, {1, 0, z}));
    }
    engine::Json doc = puzzle_test::LevelDoc({{{"name", "Layer0"}, {"children", bands}}},
                                             {puzzle_test::Plate("Board", {0, 0}, {5, 6})});
    engine::Json noBoosters = engine::Json::array();
    for (const char* kind : {"AddSlot", "Pliers", "ClearSlot"})
      noBoosters.push_back({{"ButtonType", kind}, {"UsedCount", 0}});
    doc["components"][0]["LevelData"] = {{"startSlotCount", 1},
                                         {"bottleCount", colours},
                                         {"startBottleCount", 1},
                                         {"funcBtnUsedCounts", noBoosters}};
    doc["components"][0]["fixedColorCount"] = colours;
    return doc;
  }

  explicit LostLevel(int colours) {
    static std::atomic<int> counter{0};
    file_ =
        std::filesystem::temp_directory_path() /
        ("ringsort-lost-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".json");
    std::ofstream(file_) << Template(colours).dump(1);
    LevelManager& levels = s.Levels();
    levels.levelList = {file_.string()};
    levels.maxLevelCount = 1;
    GlobalModelMgr::Instance()->GlobalModel().CurrentParentLevelNum().SetValue(1);
    if (!levels.LoadLevel()) throw std::runtime_error("the lost-level fixture did not load");
    s.Game().ChangeGameState(GameState::Playing);
    s.Frames(3);
  }
  ~LostLevel() {
    std::error_code ignored;
    std::filesystem::remove(file_, ignored);
  }

  // A band on the board whose colour no bottle on show takes.
  Ring& Homeless() {
    const std::vector<ColorType> shown = s.Bottles()->GetCurrentColotTypes();
    for (const auto& band : s.Level()->RingManager()->rings)
      if (band && std::find(shown.begin(), shown.end(), band->ColorType) == shown.end())
        return *band;
    throw std::runtime_error("every band has a bottle");
  }
  Ring& BandOf(ColorType colour) {
    for (const auto& band : s.Level()->RingManager()->rings)
      if (band && band->ColorType == colour) return *band;
    throw std::runtime_error("no band of that colour on the board");
  }
  ReceiveLinkObj* OpenBottle(bool sliding) {
    for (ReceiveObjPos* place : s.Bottles()->currentReceiveObjPosList)
      if (ReceiveLinkObj* bottle = place->CurrentReceiveObj.get();
          bottle && bottle->CanReceive() != sliding)
        return bottle;
    return nullptr;
  }
  // A tap on the band's head post through the pointer.
  void TapBand(Ring& band) {
    Pedestal& post = *band.ringAni->pedestalHead;
    engine::CapsuleCollider* capsule = post.Capsule();
    const glm::vec3 world =
        post.transform().TransformPoint(capsule ? capsule->center() : glm::vec3(0.0f, 0.3f, 0.0f));
    s.Tap(glm::vec2(engine::Camera::main()->WorldToScreenPoint(world)));
  }
  void TapButton(engine::Component& panel, const char* path) {
    s.Tap(LevelEndScene::ScreenOf(LevelEndScene::ButtonBelow(panel, path)));
  }
  int Fails() const { return s.analytics->Count("LevelFail"); }
  int Starts() const { return s.analytics->Count("started"); }

  LevelEndScene s;

 private:
  std::filesystem::path file_;
};

TEST(LostLevelReport, ALossShownInTheRescueAndRestartedIsReportedOnce) {
  LostLevel l(2);
  l.s.Seconds(1.0f);  // the bottle has slid in and receives
  ASSERT_EQ(l.Fails(), 0);
  l.TapBand(l.Homeless());
  EXPECT_EQ(GameManager::gameState, GameState::Fail) << "the last slot is taken";
  l.s.Seconds(1.6f);
  RestartPanel& rescue = l.s.Rescue();
  ASSERT_TRUE(rescue.ShowIng);
  // The rescue offers the locked place; the player declines it and restarts.
  ASSERT_TRUE(rescue.firstPanel->activeSelf());
  l.TapButton(rescue, "FirstPanel/CloseBtn");
  ASSERT_TRUE(rescue.secondPanel->activeSelf());
  const int starts = l.Starts();
  l.TapButton(rescue, "SecondPanel/RestartBtn");
  l.s.Seconds(2.0f);
  EXPECT_EQ(GameManager::gameState, GameState::Playing) << "the level is played again";
  EXPECT_EQ(l.Starts(), starts + 1);
  EXPECT_EQ(l.Fails(), 1);
  EXPECT_TRUE(l.s.log.Errors().empty()) << l.s.log.Errors().front();
}

TEST(LostLevelReport, ALossDecidedBehindTheHomeScreenIsReportedOnce) {
  LostLevel l(3);
  l.s.Seconds(1.0f);
  // The open bottle's colour is played out; its place takes the next colour, which slides in.
  ReceiveLinkObj* first = l.OpenBottle(false);
  ASSERT_NE(first, nullptr);
  const ColorType played = first->ColorType();
  for (int i = 0; i < 3; ++i) {
    l.TapBand(l.BandOf(played));
    l.s.Seconds(0.3f);
  }
  ReceiveLinkObj* next = nullptr;
  for (int i = 0; i < 180 && !next; ++i) {
    l.s.Frames(1);
    next = l.OpenBottle(true);
  }
  ASSERT_NE(next, nullptr) << "no bottle slid in";
  // A band of the third colour takes the last slot while the bottle still slides in: the level
  // is not over yet. The player goes home; the bottle's arrival decides the loss behind the hub.
  Ring* other = nullptr;
  for (const auto& band : l.s.Level()->RingManager()->rings)
    if (band && band->ColorType != played && band->ColorType != next->ColorType())
      other = band.get();
  ASSERT_NE(other, nullptr);
  l.TapBand(*other);
  ASSERT_EQ(GameManager::gameState, GameState::Playing);
  l.TapButton(UIManager::GetPanel<LevelPanel>(), "HomeBtn");
  ASSERT_TRUE(HomePanel::HubIsUp());
  l.s.Seconds(1.0f);
  ASSERT_EQ(GameManager::gameState, GameState::Fail);
  l.s.Seconds(1.6f);
  EXPECT_FALSE(l.s.Rescue().ShowIng) << "no end panel over the home hub";
  EXPECT_EQ(l.Fails(), 1);

  const int starts = l.Starts();
  l.TapButton(UIManager::GetPanel<HomePanel>(), "PlayBtn");
  l.s.Seconds(1.0f);
  EXPECT_EQ(GameManager::gameState, GameState::Playing);
  EXPECT_EQ(l.Starts(), starts + 1);
  EXPECT_EQ(l.Fails(), 1) << "playing the lost level again reports no second loss";
  EXPECT_TRUE(l.s.log.Errors().empty()) << l.s.log.Errors().front();
}

}  // namespace
