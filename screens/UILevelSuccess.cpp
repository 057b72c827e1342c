/*
 * Builds the win screen's reward list, shows it in cells and pays it out. LShow fills rewardDatas
 * from the level's entry and pairs it by index with the cells found below the screen. A claim
 * button then calls GetReward with a rate of 1 or 2, which pays through those same cells, empties
 * the list and hides the screen after a delay. The buttons go off at a claim tap and come back
 * when the video earns no reward or at the next LShow.
 */
#include "screens/UILevelSuccess.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SetupError.h"
#include "frame/FuncManager.h"
#include "frame/GlobalModelMgr.h"
#include "frame/UIManager.h"
#include "puzzle/FuncBtnPanel.h"
#include "services/AudioManager.h"
#include "services/ClickFeedback.h"
#include "services/SDKManager.h"
#include "services/VibratorManager.h"

namespace {

// Used in two ways: added to each Money reward of the level's entry, and paid as the only reward
// when there is no entry or it lists none.
constexpr int kMoneyBonus = 5;

void BoosterBar(bool show) {
  FuncBtnPanel* bar = UIManager::FindPanel<FuncBtnPanel>();
  if (!bar) return;
  if (show)
    bar->Show(0.2f);
  else
    bar->Hide(0.2f);
}

}  // namespace

void UILevelSuccess::Awake() {
  BaseUIManager::Awake();
  if (nextLevelBtn) nextLevelBtn->onClick.AddListener([this] { NextLevel(); });
  if (nextLevelADBtn) nextLevelADBtn->onClick.AddListener([this] { NextLevelAD(); });
}

void UILevelSuccess::LShow() {
  BaseUIManager::LShow();
  // A setup fault is logged here and goes no further; the screen stays open with the steps done so
  // far.
  try {
    OpenSteps();
  } catch (const std::exception& e) {
    engine::Log::Error(DebugName() + ": " + e.what());
  }
}

void UILevelSuccess::OpenSteps() {
  // The buttons are set before the steps that can throw, so a screen with a setup fault can still
  // be left through the next button.
  if (nextLevelBtn) nextLevelBtn->SetInteractable(true);
  if (nextLevelADBtn) nextLevelADBtn->SetInteractable(SDKManager::Instance().IsRewardedAdReady());

  GlobalModelMgr* models = GlobalModelMgr::Instance();
  if (!models) throw engine::SetupError("no GlobalModelMgr in the scene (the spare win screen)");
  const int templateNum = models->GlobalModel().CurrentParentLevelNum().Value();
  rewardDatas.clear();
  if (models->LevelData) {
    const auto& list = models->LevelData->LevelDatas();
    auto entry = std::find_if(list.begin(), list.end(),
                              [&](const SingleLevelData& d) { return d.Index == templateNum; });
    if (entry != list.end())
      for (RewardData reward : entry->RewardDatas) {
        // reward is a copy, so the level data keeps its own count: an entry of 20 coins gives 25
        // on every show, and does not grow to 30 on the next.
        if (reward.rewardType == RewardType::Money) reward.count += kMoneyBonus;
        rewardDatas.push_back(reward);
      }
  }
  if (rewardDatas.empty()) rewardDatas.push_back(RewardData{RewardType::Money, kMoneyBonus});

  uIRewardItems.clear();
  for (UIRewardItem* cell : GetComponentsInChildren<UIRewardItem>(true)) {
    // All cells are switched off first, so those beyond the reward count, or left on by an earlier
    // show, stay hidden.
    cell->gameObject().SetActive(false);
    uIRewardItems.emplace_back(cell);
  }
  // Tested before the loop below indexes the cells by reward number: 3 rewards with 2 cells would
  // read past the end.
  if (rewardDatas.size() > uIRewardItems.size())
    throw std::runtime_error(std::to_string(rewardDatas.size()) + " rewards but only " +
                             std::to_string(uIRewardItems.size()) + " reward cells");
  for (size_t i = 0; i < rewardDatas.size(); ++i) {
    UIRewardItem& cell = *uIRewardItems[i];
    // Init finds the icon and the text that SetReward writes to, so it comes first, whether or not
    // the cell has woken yet.
    cell.Init();
    cell.gameObject().SetActive(true);
    cell.SetReward(rewardDatas[i]);
  }
  BoosterBar(false);
  FuncManager::GetManager<AudioManager>().PlayAudioEffect(AudioClipType::Victory, 1.0f, false);
  if (levelTitleText) levelTitleText->text = "LEVEL " + std::to_string(templateNum) + " CLEAR!";
  // The win itself has reported this level as completed; a second report would count it twice.
}

void UILevelSuccess::Buttons(bool on) {
  if (nextLevelBtn) nextLevelBtn->SetInteractable(on);
  if (nextLevelADBtn) nextLevelADBtn->SetInteractable(on);
}

void UILevelSuccess::NextLevel() {
  // Off before the payout, so a second tap on either button cannot claim again.
  Buttons(false);
  VibratorManager::Trigger(0);
  ClickFeedback::ClickSound();
  GetReward(1);
}

void UILevelSuccess::NextLevelAD() {
  Buttons(false);
  VibratorManager::Trigger(0);
  ClickFeedback::ClickSound();
  // The video's answer may come after the screen is gone; the callback then finds the ref empty
  // and pays nothing.
  engine::Ref<UILevelSuccess> self(this);
  SDKManager::Instance().ShowRewardVideo(
      [self](bool rewarded) {
        UILevelSuccess* screen = self.get();
        if (!screen) return;
        if (rewarded)
          screen->GetReward(2);
        else
          screen->Buttons(true);  // an unwatched video leaves the claim open
      },
      "PelmoreGamescurrency_multiplier");
}

// Pays each reward times the rate through the cell of the same index; 25 coins at rate 2 pay 50.
void UILevelSuccess::GetReward(int rate, const std::function<void()>& afterClick) {
  for (size_t i = 0; i < rewardDatas.size() && i < uIRewardItems.size(); ++i)
    if (UIRewardItem* cell = uIRewardItems[i].get()) cell->GetReward(rate * rewardDatas[i].count);
  // With the list empty, another call before the next LShow pays nothing.
  rewardDatas.clear();
  if (afterClick) afterClick();
  FuncManager::GetManager<AudioManager>().PlayAudioEffect(AudioClipType::ClickLink, 1.0f, false);
  // A repeated call restarts the delay, so at most one hide is pending.
  hide_.Cancel();
  hide_ = engine::Runtime::Current().scheduler().Invoke(
      kHideDelay,
      [this] {
        BoosterBar(true);
        Hide();
      },
      engine::TimeKind::Unscaled, this);
}

void UILevelSuccess::Reflect(engine::FieldVisitor& v) {
  engine::Visit(v, "nextLevelBtn", nextLevelBtn);
  engine::Visit(v, "nextLevelADBtn", nextLevelADBtn);
  engine::Visit(v, "levelTitleText", levelTitleText);
}
