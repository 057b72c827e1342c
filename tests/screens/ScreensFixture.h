/*
 * Builds a playable screen scene in code and hands tests direct pointers to its parts. The
 * constructor stores the level number and creates the objects, and Start() then brings the SDK
 * layer up and runs the first frame, so presses belong after Start(). From there a test presses
 * buttons, lets time pass with Seconds() and reads the result from the panels, Level() and
 * Model(). The level number lives in the player store and the play state in GameManager, both
 * outside the fixture object.
 */
#pragma once
// The small game scene of tests/support with the screens on its canvas: the HUD's buttons,
// title and counter, the home screen with its level path, the three pages, the hearts popup and
// the tab bar (Shop, Home, LeaderBoard, in that order). The SDK layer is made ready with the
// development modules before the first frame, so the home screen wires itself on that frame.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/store/PlayerStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/GlobalModelMgr.h"
#include "frame/LevelManager.h"
#include "screens/AddHeartPanel.h"
#include "screens/HomePanel.h"
#include "screens/LeaderboardPanel.h"
#include "screens/LevelBarPanel.h"
#include "screens/LevelPanel.h"
#include "screens/MenuBtn_LeaderboardPanel.h"
#include "screens/MenuBtn_ShopPanel.h"
#include "screens/MenuPanel.h"
#include "screens/LevelIcon.h"
#include "screens/PlayBtn.h"
#include "screens/SelectLevel.h"
#include "screens/ShopPanel.h"
#include "screens/TipsPanel.h"
#include "services/SDKManager.h"
#include "tests/support/screens/GameSceneFixture.h"
#include "tests/support/screens/RegisterFloors.h"

namespace screens_test {

// With the defaults Start() ends with level 1 already playing. From total level 4 on the home
// screen waits for the play button instead, and with 0 hearts below that level the hearts popup
// opens. The hearts value has no effect when withHeartsPanel is false.
struct Options {
  int totalLevel = 1;
  int hearts = 1;
  bool withHeartsPanel = true;
};

// The public pointers are borrowed from the scene inside f and are valid only while this object
// lives.
class ScreensScene {
 public:
  explicit ScreensScene(const Options& o = {}) {
    // The path copies its bubble, and only registered types can be cloned.
    test_support::RegisterFloorsThroughScreens();
    // Has to be stored before the first frame, since the screens take their starting level from
    // it. After Start() a test changes the number through Model() instead.
    engine::PlayerStore::Current().prefs().SetInt("TotalLevelNum", o.totalLevel);
    engine::Scene& scene = *f.scene;
    engine::Transform* canvas = &f.canvas->transform();

    // The panels are not handed these objects, so the names, parents and component types used here
    // are what they can be found by; a rename can leave a button unwired.
    hudHome = ButtonBelow(&f.levelPanel->transform(), "HomeBtn");
    pause = ButtonBelow(&f.levelPanel->transform(), "PauseBtn");
    title = Ui(&f.levelBar->transform(), "LevelNumText")->AddComponent<engine::Text>();

    home = Ui(canvas, "HomePanel")->AddComponent<HomePanel>();
    path = Ui(&home->transform(), "SelectLevel")->AddComponent<SelectLevel>();
    Ui(&path->transform(), "LevelIcon")->AddComponent<LevelIcon>();
    play = ButtonBelow(&path->transform(), "PlayBtn");
    play->gameObject().AddComponent<PlayBtn>();
    playText = Ui(&play->transform(), "LevelText")->AddComponent<engine::Text>();
    shop = Page<ShopPanel>(canvas, "ShopPanel");
    league = Page<LeaderboardPanel>(canvas, "LeaderboardPanel");
    if (o.withHeartsPanel) {
      // Without the popup this pointer stays null, so a test that turns it off must not read it.
      hearts = Page<AddHeartPanel>(canvas, "AddHeartPanel");
      hearts->currentHeartCount = o.hearts;
    }
    // Comes before the tabs because Tab() hangs each of them below this panel.
    menu = Ui(canvas, "MenuPanel")->AddComponent<MenuPanel>();
    shopTab = Tab<MenuBtn_ShopPanel>(MenuPanelBtnType::Shop, "ShopBtn");
    homeTab = Tab<MenuBtn>(MenuPanelBtnType::Home, "HomeTabBtn");
    leagueTab = Tab<MenuBtn_LeaderboardPanel>(MenuPanelBtnType::LeaderBoard, "LeaderboardBtn");
    lock = Ui(&leagueTab->transform(), "Lock");
    tipIcon = Ui(&leagueTab->transform(), "TipIcon");
    tip = Ui(&leagueTab->transform(), "TipsPanel")->AddComponent<TipsPanel>();
    // Scale 0 is the tip's hidden state; its object stays active, and a tap on the locked tab pops
    // it up to 1.
    tip->transform().SetLocalScale(glm::vec3(0.0f));
    tipText = Ui(&tip->transform(), "TipsText")->AddComponent<engine::Text>();
    (void)scene;
  }

  // Development modules, ready at once; then the first frame.
  void Start() {
    SDKManager::Instance().Init(DataAnalyticsSDK::None, ADSDK::None, nullptr);
    f.Start();
  }

  // The same counters the screens read, so setting a value here changes what they draw next.
  IGlobalModel& Model() { return GlobalModelMgr::Instance()->GlobalModel(); }
  // Null while no level has been loaded. Tests compare the pointer before and after an action to
  // tell whether a new level was started.
  engine::GameObject* Level() { return f.levelManager->currentLevel.get(); }
  // Runs one frame more than the whole frames in s, so 0.2 gives 12 + 1 = 13, and a tween of
  // exactly that length has ended.
  void Seconds(float s) { f.Frames(static_cast<int>(s * 60.0f) + 1); }

  GameSceneFixture f;
  engine::Button* hudHome = nullptr;
  engine::Button* pause = nullptr;
  engine::Text* title = nullptr;
  HomePanel* home = nullptr;
  SelectLevel* path = nullptr;
  engine::Button* play = nullptr;
  engine::Text* playText = nullptr;
  ShopPanel* shop = nullptr;
  LeaderboardPanel* league = nullptr;
  AddHeartPanel* hearts = nullptr;
  MenuPanel* menu = nullptr;
  MenuBtn_ShopPanel* shopTab = nullptr;
  MenuBtn* homeTab = nullptr;
  MenuBtn_LeaderboardPanel* leagueTab = nullptr;
  engine::GameObject* lock = nullptr;
  engine::GameObject* tipIcon = nullptr;
  TipsPanel* tip = nullptr;
  engine::Text* tipText = nullptr;

 private:
  // Adds the rect transform straight away, so the components and children that callers add
  // afterwards find it in place.
  engine::GameObject* Ui(engine::Transform* parent, const char* name) {
    engine::GameObject* go = f.scene->CreateObject(name, parent);
    go->AddComponent<engine::RectTransform>();
    return go;
  }
  engine::Button* ButtonBelow(engine::Transform* parent, const char* name) {
    engine::GameObject* go = Ui(parent, name);
    go->AddComponent<engine::Image>();
    return go->AddComponent<engine::Button>();
  }
  // Switches the object off before adding T, so the page starts closed and stays so until
  // something shows it.
  template <class T>
  T* Page(engine::Transform* canvas, const char* name) {
    engine::GameObject* go = Ui(canvas, name);
    go->SetActive(false);
    return go->AddComponent<T>();
  }
  // T has to be MenuBtn or derive from it. Check, Icon and TitleText are the parts whose alpha and
  // height show whether the tab is checked.
  template <class T>
  T* Tab(MenuPanelBtnType type, const char* name) {
    engine::GameObject* go = Ui(&menu->transform(), name);
    go->AddComponent<engine::Image>();
    go->AddComponent<engine::Button>();
    T* tab = go->AddComponent<T>();
    // Set before the first frame, so the menu can already tell the tabs apart when it sets itself
    // up.
    tab->BtnType = type;
    Ui(&go->transform(), "Check")->AddComponent<engine::CanvasGroup>();
    Ui(&go->transform(), "Icon")->AddComponent<engine::Image>();
    Ui(&go->transform(), "TitleText")->AddComponent<engine::Text>();
    return tab;
  }
};

}  // namespace screens_test
