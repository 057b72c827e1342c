/*
 * Drives the way from start-up into a level and back. The SDK's ready report leads to Init, which
 * wires the screen and may go straight on to LoadLevel; the play button takes the same path later.
 * LoadLevel swaps the home screen for the HUD and starts play, while BackHome undoes that swap,
 * also after a failed load.
 */
#include "screens/HomePanel.h"

#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SetupError.h"
#include "frame/FuncManager.h"
#include "frame/GameEvents.h"
#include "frame/GameManager.h"
#include "frame/GameStateChangeEvent.h"
#include "frame/GlobalModelMgr.h"
#include "frame/LevelManager.h"
#include "frame/SearchUtils.h"
#include "frame/UIManager.h"
#include "meta/CollectPanel.h"
#include "screens/AddHeartPanel.h"
#include "services/ClickFeedback.h"
#include "screens/LeaderboardPanel.h"
#include "screens/LevelPanel.h"
#include "screens/MenuBtn_LeaderboardPanel.h"
#include "screens/MenuPanel.h"
#include "screens/SettingPanel.h"
#include "services/SDKManager.h"

namespace {

GlobalModelMgr& Models() {
  GlobalModelMgr* mgr = GlobalModelMgr::Instance();
  if (!mgr) throw engine::SetupError("no GlobalModelMgr in the scene (home screen)");
  return *mgr;
}

}  // namespace

void HomePanel::Awake() {
  BaseUIManager::Awake();
  transform().SetLocalScale(glm::vec3(1.0f));
}

void HomePanel::InitSDK() {
  try {
    // The SDK outlives this scene: the queued set-up must not reach a destroyed panel.
    engine::Ref<HomePanel> self(this);
    SDKManager::Instance().WhenReady([self] {
      if (HomePanel* panel = self.get()) panel->Init();
    });
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("SDK实例化失败:") + e.what());
    // Without the SDK layer the home screen must still become usable.
    Init();
  }
}

void HomePanel::Init() {
  if (isInit) return;
  // Set before the work, so a call arriving during or after it returns at once and the click
  // listener is added a single time.
  isInit = true;

  // The leading :: is needed: inside this class the plain name SelectLevel means the accessor, not
  // the type.
  selectLevel_.reset(GetComponentInChildren<::SelectLevel>(true));
  myCollectBtn.reset(
      SearchUtils::LFirstOrDefault<engine::Button>(&transform(), "MyCollectBtn", true));

  MenuPanel& menu = UIManager::GetPanel<MenuPanel>();
  menu.Init();
  menu.transform().SetLocalScale(glm::vec3(1.0f));

  if (myCollectBtn) myCollectBtn->onClick.AddListener([this] { OnMyCollectBtnClick(); });

  if (selectLevel_) {
    selectLevel_->Init([this] { OnPlayBtnClick(); });
    // Init hands the path its play action before the first refresh from the counters.
    selectLevel_->UpdateLevel();
  } else {
    engine::Log::Error(DebugName() + ": no level path (SelectLevel) below the home screen");
  }

  if (SettingPanel* settings = UIManager::FindPanel<SettingPanel>()) settings->Init();

  GlobalModelMgr& models = Models();
  // Strictly below: with an unlock level of 10, a total of 9 starts a level at once, while 10
  // stays on the home screen.
  if (models.GlobalModel().TotalLevelNum().Value() < models.unLockLeaderboardPanelLevel)
    LoadLevel();
}

void HomePanel::LoadLevel() {
  AddHeartPanel& hearts = UIManager::GetPanel<AddHeartPanel>();
  // Checked before any panel changes, so a refusal leaves the home screen up behind the popup.
  if (!hearts.HasHeart()) {
    hearts.Show();
    return;
  }
  Hide();
  UIManager::HidePanel<MenuPanel>();
  UIManager::ShowPanel<LevelPanel>();
  // The panels have been swapped by now, so a failed load has to swap them back; the game state
  // has not been touched yet.
  if (!FuncManager::GetManager<LevelManager>().LoadLevel()) {
    BackHomeAfterFailedLoad();
    return;
  }
  GameManager* game = GameManager::Instance();
  if (!game) throw engine::SetupError("no GameManager in the scene (starting a level)");
  // Comes last: play begins only once the level is loaded.
  game->ChangeGameState(GameState::Playing);
}

void HomePanel::BackHomeAfterFailedLoad() {
  engine::Log::Warning("the level could not be loaded: it is put away, back to the home screen");
  BackHome();
}

// Static, so it fetches the panels through UIManager and works without a HomePanel at hand.
void HomePanel::BackHome() {
  UIManager::HidePanel<LevelPanel>();
  FuncManager::GetManager<LevelManager>().DestoryLevel();
  UIManager::ShowPanel<MenuPanel>();
  HomePanel& home = UIManager::GetPanel<HomePanel>();
  home.Show();
  // Refreshed on every return, since the counters may have moved during play. The path is null
  // until Init has found it.
  if (::SelectLevel* path = home.SelectLevel()) path->UpdateLevel();
}

void HomePanel::OnPlayBtnClick() {
  ClickFeedback::Pulse(0);
  LoadLevel();
}

void HomePanel::OnMyCollectBtnClick() {
  ClickFeedback::Full(myCollectBtn ? &myCollectBtn->transform() : nullptr);
  UIManager::GetPanel<CollectPanel>().Show(true);
}

void HomePanel::LShow() {
  // The league state is brought up to date before its tab button, so the button is refreshed
  // against the new state. Either panel may be absent.
  if (LeaderboardPanel* league = UIManager::FindPanel<LeaderboardPanel>()) {
    league->UpdateState();
    if (MenuPanel* menu = UIManager::FindPanel<MenuPanel>())
      if (auto* tab = dynamic_cast<MenuBtn_LeaderboardPanel*>(menu->GetMenuBtn(MenuPanelBtnType::LeaderBoard)))
        tab->UpdateBtnState();
  }
  BaseUIManager::LShow();
}

bool HomePanel::HubIsUp() {
  // The tab bar is tested first because it also stands for the pages where the home screen itself
  // is hidden.
  if (MenuPanel* menu = UIManager::FindPanel<MenuPanel>(); menu && menu->ShowIng) return true;
  HomePanel* home = UIManager::FindPanel<HomePanel>();
  return home && home->ShowIng;
}

void HomePanel::OnRegistered() {
  GameEvents::Listen<GameStateChangeEvent>(this, [](HomePanel& home, const GameStateChangeEvent& e) {
    if (e.state != GameState::Completed) return;
    // Looked up when the event arrives, not when listening starts, as Init may not have run by
    // then.
    if (::SelectLevel* path = home.SelectLevel()) path->UpdateLevel();
  });
}
