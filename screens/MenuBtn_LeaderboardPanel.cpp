/*
 * Puts a lock in front of the league tab, going by the state kept in LeaderboardPanel. While that
 * state is Lock, a tap shows the tip and does not reach OnClickCallBack, so the tab bar stays on
 * its current tab; otherwise the tap is passed on as on a plain tab.
 */
#include "screens/MenuBtn_LeaderboardPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SetupError.h"
#include "frame/GlobalModelMgr.h"
#include "frame/SearchUtils.h"
#include "frame/UIManager.h"
#include "services/ClickFeedback.h"
#include "screens/LeaderboardPanel.h"
#include "services/VibratorManager.h"

namespace {

LeaderboardPanelState State() {
  LeaderboardPanel& league = UIManager::GetPanel<LeaderboardPanel>();
  return league.LeaderboardPanelState;
}

}  // namespace

void MenuBtn_LeaderboardPanel::Init(std::function<void(MenuPanelBtnType)> callback) {
  lockTran.reset(SearchUtils::LFirstOrDefault<engine::GameObject>(&transform(), "Lock", true));
  tipIcon.reset(SearchUtils::LFirstOrDefault<engine::GameObject>(&transform(), "TipIcon", true));
  if (tipIcon) tipIcon->SetActive(false);
  tipPanel.reset(GetComponentInChildren<TipsPanel>(true));
  MenuBtn::Init(std::move(callback));
  // The page's set-up comes before UpdateBtnState, so the lock is drawn from the state that set-up
  // leaves.
  UIManager::GetPanel<LeaderboardPanel>().Init();
  UpdateBtnState();
}

void MenuBtn_LeaderboardPanel::UpdateBtnState() {
  const bool locked = State() == LeaderboardPanelState::Lock;
  if (lockTran) lockTran->SetActive(locked);
  if (!locked) ShowTip();
}

void MenuBtn_LeaderboardPanel::ShowTip() {
  // Brings the state up to date before it is read, so the dot matches the league as it is now.
  // Lock and Underway show no dot.
  UIManager::GetPanel<LeaderboardPanel>().UpdateState();
  const LeaderboardPanelState s = State();
  if (tipIcon)
    tipIcon->SetActive(s == LeaderboardPanelState::UnStart || s == LeaderboardPanelState::Finish);
}

void MenuBtn_LeaderboardPanel::OnBtnClick() {
  if (State() != LeaderboardPanelState::Lock) {
    ClickFeedback::Pulse(0);
    OnClickCallBack.Invoke(BtnType);
    // Opening the page clears the dot; UnCheck works it out again when the player leaves the tab.
    if (tipIcon) tipIcon->SetActive(false);
    return;
  }
  VibratorManager::Trigger(1);
  GlobalModelMgr* mgr = GlobalModelMgr::Instance();
  if (!mgr) throw engine::SetupError("no GlobalModelMgr in the scene (league lock tip)");
  // An unlock level of 20 reads "Reach Lv20 To Unlock".
  if (tipPanel)
    tipPanel->Show("Reach Lv" + std::to_string(mgr->unLockLeaderboardPanelLevel) + " To Unlock",
                   true);
  else
    engine::Log::Error(DebugName() + ": no TipsPanel below the locked tab");
}

void MenuBtn_LeaderboardPanel::UnCheck(float time) {
  MenuBtn::UnCheck(time);
  ShowTip();
}
