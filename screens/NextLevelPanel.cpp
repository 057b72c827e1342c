/*
 * Pays for a won level and leads the player to the next one, driven by two events.
 * LevelWinSaveEvent runs PayWinReward, which sets rewardCount and notes in paidAtWin_ what has
 * been paid; LevelEndPanelEvent then opens the panel, and Show prints that rewardCount, so the
 * payment has to come first. A claim through either button reaches GetReward, which flies the
 * coins and starts a timer for ChangeLevel, and that loads the next level under the wipe. claimed_
 * and showSerial_ keep a second tap or a late video answer from claiming again.
 */
#include "screens/NextLevelPanel.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "services/CoinManager.h"
#include "frame/FuncManager.h"
#include "frame/GameEvents.h"
#include "frame/GameManager.h"
#include "frame/LevelEndPanelEvent.h"
#include "frame/GlobalModelMgr.h"
#include "frame/LevelManager.h"
#include "frame/LevelWinSaveEvent.h"
#include "frame/MainPanelLevelData.h"
#include "frame/DataStorage.h"
#include "frame/NameCode.h"
#include "frame/SearchUtils.h"
#include "frame/UIManager.h"
#include "meta/CollectBtn.h"
#include "meta/CollectPanel.h"
#include "puzzle/LevelMessage.h"
#include "services/ClickFeedback.h"
#include "screens/HomePanel.h"
#include "screens/LevelPanel.h"
#include "screens/TransitionPanel.h"
#include "services/AudioManager.h"
#include "services/SDKManager.h"

namespace {

engine::Button* FindButton(engine::Transform& root, const char* name, const std::string& owner) {
  engine::Button* button = SearchUtils::LFirstOrDefault<engine::Button>(&root, name, true);
  if (!button) engine::Log::Warning(owner + ": no button \"" + name + "\" below the panel");
  return button;
}

}  // namespace

int NextLevelPanel::RewardFor(const MainPanelLevelData* path, int totalLevelNum) {
  // The integer range leaves out its upper bound, so the + 1 is what lets 9 come up. The draw is
  // made before the level is looked at, so a Hard level uses up one random number too, like the
  // others.
  int reward = engine::Random::Range(kMinReward, kMaxReward + 1);
  if (!path) return reward;
  const auto& entries = path->LevelDatas();
  // Index counts from zero and totalLevelNum from one: with a total of 12, the entry with Index 11
  // is the level just won. When no entry matches, the random reward stands.
  auto won = std::find_if(entries.begin(), entries.end(),
                          [totalLevelNum](const SingleLevelData& e) { return e.Index + 1 == totalLevelNum; });
  if (won != entries.end() &&
      std::find(won->LevelTypes.begin(), won->LevelTypes.end(), LevelDataLevelType::Hard) != won->LevelTypes.end())
    reward = kHardReward;
  return reward;
}

void NextLevelPanel::Awake() {
  BaseUIManager::Awake();
  nextLevelBtnAD.reset(FindButton(transform(), "NextLevelBtnAD", DebugName()));
  nextLevelBtn.reset(FindButton(transform(), "NextLevelBtn", DebugName()));
  goldCount.reset(SearchUtils::LFirstOrDefault<engine::Text>(&transform(), "GoldCount", true));
  if (!goldCount) engine::Log::Warning(DebugName() + ": no text \"GoldCount\" below the panel");
  if (nextLevelBtnAD) nextLevelBtnAD->onClick.AddListener([this] { OnNextLevelBtnADClick(); });
  if (nextLevelBtn) nextLevelBtn->onClick.AddListener([this] { OnNextLevelBtnClick(); });
}

void NextLevelPanel::PayWinReward() {
  GlobalModelMgr* models = GlobalModelMgr::Instance();
  const int total = models ? models->GlobalModel().TotalLevelNum().Value() : 0;
  if (!models) engine::Log::Error(DebugName() + ": no GlobalModelMgr to tell the level just won");
  // Without the models the path is null and RewardFor returns the plain random draw, so the total
  // of 0 is never compared with an entry.
  rewardCount = RewardFor(models ? models->LevelData.get() : nullptr, total);
  // Cleared before the bank is looked up: on the early return below it stays 0, and the later
  // claim then pays the full amount instead of counting coins from an earlier win.
  paidAtWin_ = 0;
  CoinManager* bank = CoinManager::Instance();
  if (!bank) {
    engine::Log::Error(DebugName() + ": no CoinManager to pay the win's " + std::to_string(rewardCount) +
                       " coins; the claim pays them");
    return;
  }
  const int before = paidAtWin_;
  // Registered before the payment, so a rollback of the win's transaction also resets paidAtWin_,
  // which the store does not know about. Otherwise the claim would take the coins as paid although
  // the save was undone. The panel is held by reference and tested, since it may be gone by then.
  DataStorage::OnRollback([self = engine::Ref<NextLevelPanel>(this), before] {
    if (self) self->paidAtWin_ = before;
  });
  bank->AddCoinToFly(rewardCount);
  paidAtWin_ = rewardCount;
}

void NextLevelPanel::Show() {
  // A new serial makes the answer to a video started in an earlier show stale, and the cancel
  // below drops a level change still pending from an earlier claim, which would otherwise close
  // this new show.
  ++showSerial_;
  claimed_ = false;
  levelChange_.Cancel();
  BaseUIManager::Show();
  SetButtons(true, SDKManager::Instance().IsRewardedAdReady());
  if (goldCount) goldCount->text = "X " + std::to_string(rewardCount);
}

void NextLevelPanel::Hide() { BaseUIManager::Hide(); }

void NextLevelPanel::SetButtons(bool claim, bool video) {
  if (nextLevelBtn) nextLevelBtn->SetInteractable(claim);
  if (nextLevelBtnAD) nextLevelBtnAD->SetInteractable(video);
}

void NextLevelPanel::OnNextLevelBtnClick() {
  ClickFeedback::Full(nextLevelBtn ? &nextLevelBtn->transform() : nullptr);
  // Both buttons go off before the claim, so the other one cannot be tapped during the delay
  // before the level changes.
  SetButtons(false, false);
  GetReward(1);
}

void NextLevelPanel::OnNextLevelBtnADClick() {
  ClickFeedback::Full(nextLevelBtnAD ? &nextLevelBtnAD->transform() : nullptr);
  SetButtons(false, false);
  // The callback keeps the serial of the show that started the video. If the video began in show 3
  // and the answer comes in show 4, the numbers differ and the answer is dropped.
  const int serial = showSerial_;
  engine::Ref<NextLevelPanel> self(this);
  SDKManager::Instance().ShowRewardVideo(
      [self, serial](bool rewarded) {
        NextLevelPanel* panel = self.get();
        if (!panel || panel->showSerial_ != serial || panel->claimed_) return;
        if (rewarded)
          panel->GetReward(2);
        else  // closed or unavailable: the player claims again, either way
          panel->SetButtons(true, SDKManager::Instance().IsRewardedAdReady());
      },
      NameCode::pmCurrencyMultiplier);
}

void NextLevelPanel::GetReward(int rate, Action afterClick) {
  if (claimed_) return;
  claimed_ = true;
  // Example: rewardCount is 7 and the win paid 7. The plain claim flies 7 coins with nothing left
  // to pay; the video claim flies 14, of which 7 are new.
  const int coins = rate * rewardCount;
  if (CoinManager* bank = CoinManager::Instance()) {
    // The coins start at the parent of the GoldCount text, or at the panel's own rect when the
    // text or its parent's RectTransform is missing.
    engine::Transform* parent = goldCount ? goldCount->transform().parent() : nullptr;
    engine::RectTransform* from = parent ? parent->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    bank->FlyCoinUI(from ? from : rect, coins, paidAtWin_);
  } else {
    engine::Log::Error(DebugName() + ": no CoinManager to pay the reward of " + std::to_string(coins));
  }
  if (afterClick) afterClick();
  // Unscaled time lets the delay run out even when the time scale is 0. The handle is kept so that
  // Show can cancel the call.
  levelChange_ = engine::Runtime::Current().scheduler().Invoke(
      kClaimDelay, [this] { ChangeLevel(); }, engine::TimeKind::Unscaled, this);
}

void NextLevelPanel::ChangeLevel() {
  BaseUIManager::Hide();
  FuncManager::GetManager<AudioManager>().PlayAudioEffect(AudioClipType::GetCoin, 1.0f, false);
  // Carries the outcome of the load from cutLevel to resume. It is shared because the wipe may run
  // both after this method has returned. After a failed load the player goes home and resume does
  // nothing, so play is not started without a level.
  auto loaded = std::make_shared<bool>(false);
  auto cutLevel = [loaded] {
    *loaded = FuncManager::GetManager<LevelManager>().CutLevel();
    if (!*loaded) HomePanel::BackHomeAfterFailedLoad();
  };
  auto resume = [loaded] {
    if (!*loaded) return;
    if (GameManager* game = GameManager::Instance()) game->ChangeGameState(GameState::Playing);
    if (auto* level = dynamic_cast<LevelMessage*>(FuncManager::GetManager<LevelManager>().CurrentLevelMessage()))
      level->ShowChain();
  };
  TransitionPanel* wipe = UIManager::FindPanel<TransitionPanel>();
  if (!wipe) {
    engine::Log::Error(DebugName() + ": no TransitionPanel; the next level loads without the wipe");
    cutLevel();
    resume();
    return;
  }
  wipe->Wipe(kWipeTime, kWipeHold, kWipeTime, cutLevel, resume);
}

void NextLevelPanel::OnRegistered() {
  // Heard whether or not the panel will open: the reward belongs to the win, not to the panel.
  GameEvents::Listen<LevelWinSaveEvent>(this, [](NextLevelPanel& panel, const LevelWinSaveEvent&) {
    panel.PayWinReward();
  });
  GameEvents::Listen<LevelEndPanelEvent>(this, [](NextLevelPanel& panel, const LevelEndPanelEvent& e) {
    // The same event also reports losses, which RestartPanel handles. Returning here costs no
    // coins, as the payment hangs on the other event.
    if (e.state != GameState::Completed || HomePanel::HubIsUp()) return;
    auto& hud = UIManager::GetPanel<LevelPanel>();
    if (CollectBtn* btn = hud.CollectBtn()) btn->Hide();
    panel.Show();
    auto& collect = UIManager::GetPanel<CollectPanel>();
    collect.Location();
    collect.Show(false);
    if (CollectBtn* btn = hud.CollectBtn()) btn->CompletedBehavior();
  });
}
