/*
 * Finds and wires the menu's buttons, then enters a level in one of two ways. Init ends in
 * StartEnterLevel, which swaps the menu for the HUD, loads the level and sets the Playing state in
 * one go; the start button takes the same steps, split over the two callbacks of a wipe. Both load
 * the level before the state changes and show the chain last.
 */
#include "screens/MainPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SetupError.h"
#include "frame/FuncManager.h"
#include "frame/GameManager.h"
#include "frame/LevelManager.h"
#include "frame/SearchUtils.h"
#include "frame/UIManager.h"
#include "meta/CollectPanel.h"
#include "puzzle/GuideHand.h"
#include "puzzle/LevelMessage.h"
#include "screens/LevelPanel.h"
#include "screens/SettingPanel.h"
#include "screens/TransitionPanel.h"
#include "services/ClickFeedback.h"
#include "services/SDKManager.h"

namespace {

// The cast gives null when there is no current level message or it is of another type, and nothing
// is shown then.
void ShowChain() {
  if (auto* level = dynamic_cast<LevelMessage*>(FuncManager::GetManager<LevelManager>().CurrentLevelMessage()))
    level->ShowChain();
}

void SetActive(engine::Button* b, bool on) {
  if (b) b->gameObject().SetActive(on);
}

}  // namespace

void MainPanel::Wire(engine::Button* button, std::function<void()> then) {
  if (!button) return;
  // An empty `then` still gives the click feedback, which is how buttons without an action are
  // wired.
  button->onClick.AddListener([button, then = std::move(then)] {
    ClickFeedback::Full(&button->transform());
    if (then) then();
  });
}

void MainPanel::Init() {
  if (isInit) return;
  // Set before the work, so a call that comes back here during set-up returns at once instead of
  // adding the listeners twice.
  isInit = true;
  auto find = [this](const char* name) {
    return SearchUtils::LFirstOrDefault<engine::Button>(&transform(), name, true);
  };
  settingBtn.reset(find("SettingBtn"));
  startGameBtn.reset(find("StartGameBtn"));
  dailyChallengeBtn.reset(find("DailyChallengeBtn"));
  collectGameBtn.reset(find("CollectGameBtn"));
  inviteFriendsBtn.reset(find("InviteFriendsBtn"));
  friendRankingBtn.reset(find("FriendRankingBtn"));
  myCollectBtn.reset(find("MyCollectBtn"));
  sideBarBtn.reset(find("SidebarBtn"));
  videoShareBtn.reset(find("VideoShareBtn"));
  addDesktopBtn.reset(find("AddDesktopBtn"));
  CheckBtn();

  Wire(settingBtn.get(), [] { UIManager::GetPanel<SettingPanel>().Show(); });
  Wire(startGameBtn.get(), [this] { OnStartGameBtnClick(); });
  Wire(dailyChallengeBtn.get(), nullptr);
  Wire(collectGameBtn.get(), [this] {
    // Tested when the button is pressed and not when it is wired, because the three pop-ups are
    // looked up further down. The same goes for the invite and sidebar buttons.
    if (collectGamePanel) collectGamePanel->Show();
  });
  Wire(inviteFriendsBtn.get(), [this] {
    if (inviteFriendsPanel) inviteFriendsPanel->Show();
  });
  Wire(friendRankingBtn.get(), nullptr);
  Wire(myCollectBtn.get(), [] { UIManager::GetPanel<CollectPanel>().Show(true); });
  Wire(sideBarBtn.get(), [this] {
    if (sideBarPanel) sideBarPanel->Show();
  });
  Wire(videoShareBtn.get(), nullptr);
  Wire(addDesktopBtn.get(), nullptr);
  if (dailyChallengeBtn) dailyChallengeBtn->SetInteractable(false);

  collectGamePanel.reset(GetComponentInChildren<::CollectGamePanel>(true));
  inviteFriendsPanel.reset(GetComponentInChildren<::InviteFriendsPanel>(true));
  sideBarPanel.reset(GetComponentInChildren<::SidebarPanel>(true));
  if (collectGamePanel) collectGamePanel->Init();
  if (inviteFriendsPanel) inviteFriendsPanel->Init();
  if (sideBarPanel) sideBarPanel->Init();

  UIManager::GetPanel<SettingPanel>().Init();
  // Last, because it hides the menu and starts play; the buttons, pop-ups and settings page are
  // set up by then.
  StartEnterLevel();
}

void MainPanel::Start() {
  if (!initOnStart) return;
  // The SDK layer may call back later, so the callback holds a Ref and checks it instead of using
  // `this`.
  engine::Ref<MainPanel> self(this);
  SDKManager::Instance().WhenReady([self] {
    if (MainPanel* menu = self.get()) menu->Init();
  });
}

// Works on the game objects, so a hidden button keeps its listeners and needs no new wiring if it
// is shown later. Buttons that were not found are skipped.
void MainPanel::CheckBtn() {
  for (engine::Button* b : {dailyChallengeBtn.get(), collectGameBtn.get(), inviteFriendsBtn.get(),
                            friendRankingBtn.get(), sideBarBtn.get(), videoShareBtn.get(), addDesktopBtn.get()})
    SetActive(b, false);
  SetActive(myCollectBtn.get(), true);
}

void MainPanel::StartEnterLevel() {
  BaseUIManager::Hide();
  UIManager::ShowPanel<LevelPanel>();
  const bool loaded = FuncManager::GetManager<LevelManager>().LoadLevel();
  GameManager* game = GameManager::Instance();
  if (!game) throw engine::SetupError("no GameManager in the scene (the mini-game menu)");
  game->ChangeGameState(GameState::Playing);
  // The state is Playing whether or not a level was loaded; only the chain depends on it.
  if (loaded) ShowChain();
}

void MainPanel::OnStartGameBtnClick() {
  // The wipe out is due 0.5 s after the wipe in started, before it has ended; a wipe started
  // over a running one finishes that one first, which would load the level early. So the wipe
  // out runs in the time left after the screen is covered, and play resumes at the same moment.
  const float resumeAt = kWipeOutAfter + kWipeTime;
  // Play resumes at 0.5 + 0.65 = 1.15 s. The wipe in takes 0.65 s of that, which leaves 0.5 s for
  // the wipe out.
  const float outTime = resumeAt - kWipeTime;
  UIManager::GetPanel<TransitionPanel>().Wipe(
      kWipeTime, 0.0f, outTime,
      [this] {
        BaseUIManager::Hide();
        UIManager::ShowPanel<LevelPanel>();
        FuncManager::GetManager<LevelManager>().LoadLevel();
      },
      [] {
        if (GameManager* game = GameManager::Instance()) game->ChangeGameState(GameState::Playing);
        ShowChain();
      });
}

void MainPanel::LShow() {
  BaseUIManager::LShow();
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // The search starts at the UI manager and not at the menu, so a hand below another panel is
  // found too.
  if (GuideHand* hand = ui->GetComponentInChildren<GuideHand>(true)) hand->Hide(0.2f);
}
