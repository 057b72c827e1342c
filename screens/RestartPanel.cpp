/*
 * Offers a way on after a lost level. The Fail event shows the panel, and LShow asks
 * ChooseRestartType for a rescue and opens the first page when restartMesses has a look for it, or
 * else the second. Coins and video both end in ApplyRestart, which acts on the currentRestartType
 * stored by LShow and puts the game back into play. Closing the first page leads to the second,
 * whose restart and home buttons do their work through UnderWipe.
 */
#include "screens/RestartPanel.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "services/CoinManager.h"
#include "engine/store/StoreError.h"
#include "frame/DataStorage.h"
#include "frame/FuncManager.h"
#include "frame/GameEnumNames.h"
#include "frame/GameEvents.h"
#include "frame/LevelEndPanelEvent.h"
#include "frame/GameManager.h"
#include "frame/LevelManager.h"
#include "frame/NameCode.h"
#include "frame/SearchUtils.h"
#include "frame/UIManager.h"
#include "puzzle/BufferMgr.h"
#include "puzzle/FuncBtnBase.h"
#include "puzzle/FuncBtnPanel.h"
#include "puzzle/LevelMessage.h"
#include "puzzle/ReceiveLinkObjMgr.h"
#include "puzzle/SlotMgr.h"
#include "services/ClickFeedback.h"
#include "screens/HomePanel.h"
#include "screens/LevelPanel.h"
#include "screens/TransitionPanel.h"
#include "services/SDKManager.h"

namespace {

template <class T>
T* FindBelow(engine::GameObject* page, const char* name, const std::string& owner) {
  // A missing page gives null just as a missing child does, so Awake can go on wiring whatever the
  // scene has; the users of these references test them first.
  T* found = page ? SearchUtils::LFirstOrDefault<T>(&page->transform(), name, true) : nullptr;
  if (!found)
    engine::Log::Warning(owner + ": no \"" + name + "\" below " + (page ? page->name() : std::string("a missing page")));
  return found;
}

LevelMessage* CurrentLevel() {
  return dynamic_cast<LevelMessage*>(FuncManager::GetManager<LevelManager>().CurrentLevelMessage());
}

void Resume() {
  if (GameManager* game = GameManager::Instance()) game->ChangeGameState(GameState::Playing);
  if (LevelMessage* level = CurrentLevel()) level->ShowChain();
}

// Under the wipe when the scene has one; a scene without it still gets the work done.
void UnderWipe(float inTime, float hold, float outTime, TransitionPanel::Action onCovered,
               TransitionPanel::Action onCleared, const std::string& owner) {
  TransitionPanel* wipe = UIManager::FindPanel<TransitionPanel>();
  if (!wipe) {
    engine::Log::Error(owner + ": no TransitionPanel; the level changes without the wipe");
    // Each callback is tested because a caller may leave one out: OnBackBtnClick passes null for
    // the second. The order matches the wipe's, first the work under cover, then what follows once
    // the screen is clear.
    if (onCovered) onCovered();
    if (onCleared) onCleared();
    return;
  }
  wipe->Wipe(inTime, hold, outTime, std::move(onCovered), std::move(onCleared));
}

}  // namespace

void RestartPanel::Awake() {
  BaseUIManager::Awake();
  const std::string owner = DebugName();
  firstPanel.reset(SearchUtils::LFirstOrDefault<engine::GameObject>(&transform(), "FirstPanel", true));
  secondPanel.reset(SearchUtils::LFirstOrDefault<engine::GameObject>(&transform(), "SecondPanel", true));
  if (!firstPanel || !secondPanel)
    engine::Log::Warning(owner + ": no \"" + (firstPanel ? "SecondPanel" : "FirstPanel") + "\" below the panel");
  // The search starts at the page, not at the panel, because both pages have a button named
  // "ShareBtn"; a search from the root could return the same one for both references.
  restartTypeIcon.reset(FindBelow<engine::Image>(firstPanel.get(), "RestartTypeIcon", owner));
  describeText.reset(FindBelow<engine::Text>(firstPanel.get(), "DescribeText", owner));
  shareBtn_FirPanel.reset(FindBelow<engine::Button>(firstPanel.get(), "ShareBtn", owner));
  adBtn.reset(FindBelow<engine::Button>(firstPanel.get(), "AdBtn", owner));
  closeBtn.reset(FindBelow<engine::Button>(firstPanel.get(), "CloseBtn", owner));
  backBtn.reset(FindBelow<engine::Button>(secondPanel.get(), "BackBtn", owner));
  restartBtn.reset(FindBelow<engine::Button>(secondPanel.get(), "RestartBtn", owner));
  shareBtn_SecPanel.reset(FindBelow<engine::Button>(secondPanel.get(), "ShareBtn", owner));
  getPropText.reset(FindBelow<engine::GameObject>(secondPanel.get(), "GetPropText", owner));
  canGetProp = DataStorage::GetInt(NameCode::Pre_FailedCanGetProp, -1, true) == -1;

  if (shareBtn_FirPanel) shareBtn_FirPanel->onClick.AddListener([this] { OnFirPanelShareBtnClick(); });
  if (adBtn) adBtn->onClick.AddListener([this] { OnAdBtnClick(); });
  if (closeBtn) closeBtn->onClick.AddListener([this] { OnCloseBtnClick(); });
  if (backBtn) backBtn->onClick.AddListener([this] { OnBackBtnClick(); });
  if (restartBtn) restartBtn->onClick.AddListener([this] { OnRestartBtnClick(); });
  if (shareBtn_SecPanel) shareBtn_SecPanel->onClick.AddListener([this] { OnSecPanelShareBtnClick(); });
}

namespace {

FuncBtnBase* Booster(ButtonType type) {
  FuncBtnPanel* bar = UIManager::FindPanel<FuncBtnPanel>();
  FuncBtnBase* button = bar ? bar->GetFuncBtn(type) : nullptr;
  // A missing bar or button gives null, which BoosterHasUses reads as no uses left, so
  // ChooseRestartType goes on to the next kind.
  if (!button)
    engine::Log::Warning("RestartPanel: the booster bar has no " + GameEnumNames::NameOf(type) +
                         " button; its rescue is not offered");
  return button;
}

}  // namespace

bool RestartPanel::BoosterHasUses(ButtonType type) {
  FuncBtnBase* button = Booster(type);
  return button && button->HasUsedCount();
}

void RestartPanel::SpendBoosterUse(ButtonType type) {
  if (FuncBtnBase* button = Booster(type)) button->UpdateCurrentUsedCount();
}

std::optional<RestartType> RestartPanel::ChooseRestartType() const {
  LevelMessage* level = CurrentLevel();
  if (!level) return std::nullopt;
  // Tested first, and the only rescue that spends no booster use; the other two each take one in
  // ApplyRestart.
  if (ReceiveLinkObjMgr* bottles = level->ReceiveLinkObjMgr(); bottles && bottles->HasLockReceiveObj())
    return RestartType::AddReceiveObj;
  if (BoosterHasUses(ButtonType::AddSlot)) return RestartType::AddSlots;
  if (BoosterHasUses(ButtonType::ClearSlot)) return RestartType::ClearSlots;
  return std::nullopt;
}

const RestartMess* RestartPanel::FindRestartMess(RestartType type) const {
  auto it = std::find_if(restartMesses.begin(), restartMesses.end(),
                         [type](const RestartMess& m) { return m.RestartType == type; });
  // The pointer leads into restartMesses, so it holds only as long as that vector is not changed.
  // LShow uses it at once and keeps just the kind.
  return it == restartMesses.end() ? nullptr : &*it;
}

void RestartPanel::LShow() {
  BaseUIManager::LShow();
  // From here on, the answer to a video started in an earlier show no longer matches and is
  // ignored.
  ++showSerial_;
  const std::optional<RestartType> kind = ChooseRestartType();
  const RestartMess* mess = kind ? FindRestartMess(*kind) : nullptr;
  if (kind && !mess)
    engine::Log::Warning(DebugName() + ": no look for the rescue " + GameEnumNames::NameOf(*kind) +
                         "; the panel opens on its second page");

  CoinManager* bank = CoinManager::Instance();
  // Decided once per show and reused by RestoreFirstPageButtons after an unrewarded video. With 50
  // coins the button is on, with 49 or without a CoinManager it is off.
  coinBtnAtShow_ = bank && bank->Coin() >= static_cast<float>(kRescuePrice);
  RestoreFirstPageButtons();


  if (mess) {
    if (firstPanel) firstPanel->SetActive(true);
    // Stored for the later click: ApplyRestart and the video's placement name both read it. The
    // branch for the second page leaves the old value, which is not used there because the paying
    // buttons sit on the first page.
    currentRestartType = mess->RestartType;
    if (restartTypeIcon) restartTypeIcon->sprite = mess->Icon;
    if (describeText) describeText->text = mess->DescribeText;
    if (secondPanel) secondPanel->SetActive(false);
  } else {
    if (firstPanel) firstPanel->SetActive(false);
    if (secondPanel) secondPanel->SetActive(true);
  }
}

void RestartPanel::SetFirstPageButtons(bool on) {
  for (engine::Button* b : {shareBtn_FirPanel.get(), adBtn.get(), closeBtn.get()})
    if (b) b->SetInteractable(on);
}

void RestartPanel::RestoreFirstPageButtons() {
  if (shareBtn_FirPanel) shareBtn_FirPanel->SetInteractable(coinBtnAtShow_);
  if (adBtn) adBtn->SetInteractable(SDKManager::Instance().IsRewardedAdReady());
  if (closeBtn) closeBtn->SetInteractable(true);
}

void RestartPanel::OnFirPanelShareBtnClick() {
  ClickFeedback::Full(shareBtn_FirPanel ? &shareBtn_FirPanel->transform() : nullptr);
  CoinManager* bank = CoinManager::Instance();
  // The balance is read again at the click, since coinBtnAtShow_ only tells what it was when the
  // panel opened.
  if (!bank || bank->Coin() < static_cast<float>(kRescuePrice)) return;
  // The payment and the rescue go together: a rescue whose save fails hands the coins back.
  try {
    DataStorage::Transaction([&] {
      // Example: 120 coins become 70 here, and the rescue runs in the same transaction, so a
      // StoreError undoes both the payment and the stored part of the rescue.
      bank->SetCoin(bank->Coin() - static_cast<float>(kRescuePrice));
      ApplyRestart();
    });
  } catch (const engine::StoreError& e) {
    engine::Log::Error(DebugName() + ": the rescue's payment could not be saved, the coins are handed back: " +
                       e.what());
  }
}

void RestartPanel::OnAdBtnClick() {
  ClickFeedback::Full(adBtn ? &adBtn->transform() : nullptr);
  // Nothing on the page may pay or leave while the video runs; the answer may come at once.
  SetFirstPageButtons(false);
  const int serial = showSerial_;
  engine::Ref<RestartPanel> self(this);
  SDKManager::Instance().ShowRewardVideo(
      [self, serial](bool rewarded) {
        RestartPanel* panel = self.get();
        // The answer counts only if the panel still exists, is in the same show and is still up;
        // otherwise a rescue could be applied to a level the player has already left.
        if (!panel || panel->showSerial_ != serial || !panel->ShowIng) return;
        if (rewarded)
          panel->ApplyRestart();
        else
          panel->RestoreFirstPageButtons();
      },
      NameCode::pmFailBooster + GameEnumNames::NameOf(currentRestartType));
}

void RestartPanel::ApplyRestart() {
  Hide();
  LevelMessage* level = CurrentLevel();
  if (!level) {
    engine::Log::Error(DebugName() + ": no level on screen to rescue");
    return;
  }
  // Shared last step of all three rescues: it moves the rings out of the slots. It has to follow
  // the unlocking or the new slot, because collecting runs the end-of-level test, which should see
  // the board with the rescue in place.
  auto collect = [&] {
    if (::BufferMgr* buffer = level->BufferMgr())
      buffer->CollectSlotRings();
    else
      engine::Log::Error(DebugName() + ": the level has no BufferMgr to clear the slots into");
  };
  switch (currentRestartType) {
    case RestartType::AddReceiveObj:
      if (::ReceiveLinkObjMgr* bottles = level->ReceiveLinkObjMgr()) bottles->UnlockReceiveObj();
      collect();
      break;
    case RestartType::AddSlots:
      if (::SlotMgr* slots = level->SlotMgr()) slots->AddNewSlot();
      // The rescue counts as one use of the booster, so after enough rescues BoosterHasUses turns
      // false and this kind is no longer offered.
      SpendBoosterUse(ButtonType::AddSlot);
      collect();
      break;
    case RestartType::ClearSlots:
      engine::Log::Info(GameEnumNames::NameOf(currentRestartType));
      SpendBoosterUse(ButtonType::ClearSlot);
      collect();
      break;
  }
  // Clearing the slots runs the end-of-level test: a board left empty is won there, and play
  // must not be resumed over the win.
  if (GameManager::gameState == GameState::Fail)
    if (GameManager* game = GameManager::Instance()) game->ChangeGameState(GameState::Playing);
  if (FuncBtnPanel* bar = UIManager::FindPanel<FuncBtnPanel>()) bar->EnableAllBtn(true);
}

// Closing does not leave the panel; it turns to the second page, where the player restarts or goes
// home. The prop text follows canGetProp as it was read in Awake.
void RestartPanel::OnCloseBtnClick() {
  ClickFeedback::Full(closeBtn ? &closeBtn->transform() : nullptr);
  if (firstPanel) firstPanel->SetActive(false);
  if (secondPanel) secondPanel->SetActive(true);
  if (getPropText) getPropText->SetActive(canGetProp);
}

void RestartPanel::OnSecPanelShareBtnClick() {
  ClickFeedback::Full(shareBtn_SecPanel ? &shareBtn_SecPanel->transform() : nullptr);
}

void RestartPanel::OnRestartBtnClick() {
  ClickFeedback::Full(restartBtn ? &restartBtn->transform() : nullptr);
  Hide();
  // Tells the second callback whether the restart worked. It is shared because the callbacks can
  // outlive this method. When the load fails, the first callback sends the player home and Resume
  // is skipped.
  auto loaded = std::make_shared<bool>(false);
  // 0.65 s in, 0.15 s covered and 0.65 s out make 1.45 s in all. The way home below takes 0.45 +
  // 0.05 + 0.65 = 1.15 s.
  UnderWipe(
      kWipeTime, kRestartHold, kWipeTime,
      [loaded] {
        *loaded = FuncManager::GetManager<LevelManager>().RestartLevel();
        if (!*loaded) HomePanel::BackHomeAfterFailedLoad();
      },
      [loaded] {
        if (*loaded) Resume();
      },
      DebugName());
}

void RestartPanel::OnBackBtnClick() {
  ClickFeedback::Full(backBtn ? &backBtn->transform() : nullptr);
  // The page stays up under the wipe in; its buttons must not start a second way out.
  if (backBtn) backBtn->SetInteractable(false);
  if (restartBtn) restartBtn->SetInteractable(false);
  engine::Ref<RestartPanel> self(this);
  UnderWipe(
      kHomeWipeInTime, kHomeHold, kWipeTime,
      [self] {
        // The buttons are switched on again here for the next show, because LShow restores only
        // those of the first page. Going home lies outside this test, so it happens even if the
        // panel is gone by the time the screen is covered.
        if (RestartPanel* panel = self.get()) {
          panel->Hide();
          if (panel->backBtn) panel->backBtn->SetInteractable(true);
          if (panel->restartBtn) panel->restartBtn->SetInteractable(true);
        }
        HomePanel::BackHome();
      },
      nullptr, DebugName());
}

void RestartPanel::OnRegistered() {
  GameEvents::Listen<LevelEndPanelEvent>(this, [](RestartPanel& panel, const LevelEndPanelEvent& e) {
    // Only a loss opens this panel; NextLevelPanel listens to the same event and takes the
    // Completed state.
    if (e.state == GameState::Fail && !HomePanel::HubIsUp()) panel.BaseUIManager::Show();
  });
}
