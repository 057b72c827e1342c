// The level set-up's steps around the bands: anchors, the managers it creates and the HUD calls.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "frame/UIManager.h"
#include "meta/CollectBtn.h"
#include "meta/CollectPanel.h"
#include "puzzle/BufferMgr.h"
#include "puzzle/FuncBtnPanel.h"
#include "puzzle/ReceiveLinkObjMgr.h"
#include "puzzle/RingManager.h"
#include "puzzle/SlotMgr.h"
#include "screens/LevelPanel.h"
#include "screens/LinkCountPanel.h"
#include "screens/NextLevelPanel.h"
#include "screens/RestartPanel.h"
#include "tests/support/puzzle/PuzzleFixture.h"

namespace {

using puzzle_test::PuzzleScene;

// Adds the HUD panels to a puzzle scene. A test has to make it before it builds a level, because
// the level's set-up writes to the panels it finds, such as the collect button's count and the
// tool buttons' used counts. The pointers are borrowed from the scene's objects, so they must not
// be used once the scene is gone.
struct Hud {
  explicit Hud(PuzzleScene& s) {
    // Built inactive so that the UI manager meets every panel when it wakes.
    engine::GameObject* canvas = s.scene->CreateObject("Canvas");
    canvas->SetActive(false);
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<UIManager>();
    auto panel = [&](const char* name, engine::Transform* parent) { return s.scene->CreateObject(name, parent); };
    levelPanel = panel("LevelPanel", &canvas->transform())->AddComponent<LevelPanel>();
    counter = panel("LinkCountPanel", &levelPanel->transform())->AddComponent<LinkCountPanel>();
    collectBtn = panel("CollectBtn", &levelPanel->transform())->AddComponent<CollectBtn>();
    funcBtnPanel = panel("FuncBtnPanel", &canvas->transform())->AddComponent<FuncBtnPanel>();
    panel("CollectPanel", &canvas->transform())->AddComponent<CollectPanel>();
    panel("RestartPanel", &canvas->transform())->AddComponent<RestartPanel>();
    panel("NextLevelPanel", &canvas->transform())->AddComponent<NextLevelPanel>();
    // Activated only after the last panel is in place; the frame that follows lets the panels
    // finish starting before a level touches them.
    canvas->SetActive(true);
    s.runtime.Frame(1.0f / 60.0f);
  }
  LevelPanel* levelPanel;
  LinkCountPanel* counter;
  CollectBtn* collectBtn;
  FuncBtnPanel* funcBtnPanel;
};

TEST(LevelSetUpTest, InitFindsAnchorsCreatesManagersAndUpdatesTheHud) {
  PuzzleScene s;
  Hud hud(s);
  // A value the set-up would not leave behind, so the 1 expected below proves that the set-up
  // wrote it.
  hud.collectBtn->levelCount = -1;
  engine::Json doc = puzzle_test::ThreeBandLevel();
  doc["components"][0]["LevelData"]["funcBtnUsedCounts"] = {{{"ButtonType", "Pliers"}, {"UsedCount", 2}}};
  // Moves the level's root off the origin, so that a manager position which ignored the root would
  // miss the x of 0.5 expected below.
  doc["transform"] = {{"position", {0.5, 0, 0}}};
  LevelMessage& level = s.Level(s.Template(doc));

  ASSERT_TRUE(level.slotStartPoint && level.receiveGearObjPoint && level.bufferStorePoint);
  EXPECT_FALSE(level.camLocationPoint);  // optional, and this fixture has none
  for (const char* name : {"BufferMgr", "ReceiveLinkObjMgr", "SlotMgr"}) {
    engine::Transform* child = level.transform().Find(name);
    ASSERT_TRUE(child) << name;
    EXPECT_EQ(child->position(), level.transform().position()) << name;
  }
  // Compares the objects behind the two handles: the manager has to point at the level's own
  // anchor, not at another object in the same place.
  EXPECT_EQ(level.BufferMgr()->storePoint.get(), level.bufferStorePoint.get());
  EXPECT_EQ(level.BufferMgr()->levelMessage.get(), &level);
  EXPECT_EQ(level.SlotMgr()->startPos, glm::vec3(0.5f, 0, -3));
  EXPECT_EQ(level.ReceiveLinkObjMgr()->startPos, glm::vec3(0.5f, 0, 3));
  EXPECT_EQ(level.totalcount, 3);
  EXPECT_EQ(level.RingManager()->TotalRingCount(), 3);

  EXPECT_EQ(hud.collectBtn->levelCount, 1);
  ASSERT_EQ(hud.funcBtnPanel->usedCounts.size(), 1u);
  EXPECT_EQ(hud.funcBtnPanel->usedCounts[0].ButtonType, ButtonType::Pliers);
  EXPECT_EQ(hud.funcBtnPanel->usedCounts[0].UsedCount, 2);
  EXPECT_TRUE(hud.funcBtnPanel->btnsEnabled);
  // This level ends its set-up without these three, so their getters return null and code that
  // calls them has to allow for it.
  EXPECT_EQ(level.ChainMgr(), nullptr);
  EXPECT_EQ(level.PropMgr(), nullptr);
  EXPECT_EQ(level.GuideLevel(), nullptr);
}

// Builds two levels from one template, as a restart does. ShowChain runs on the first between the
// two builds, so state shared between the copies, or written back to the template, would show in
// the second.
TEST(LevelSetUpTest, ARestartStartsFromTheTemplatesOwnValues) {
  PuzzleScene s;
  engine::GameObject& templ = s.Template(puzzle_test::ThreeBandLevel());
  LevelMessage& first = s.Level(templ);
  first.ShowChain();
  LevelMessage& second = s.Level(templ);
  EXPECT_EQ(first.ReceiveObjColorList().size(), 1u);
  EXPECT_EQ(second.ReceiveObjColorList().size(), 1u);
  // The template outlives both levels; an entry left in its list would be copied into the next
  // level built from it.
  EXPECT_TRUE(templ.GetComponent<LevelMessage>()->waitingboxList.empty());
}

}  // namespace
