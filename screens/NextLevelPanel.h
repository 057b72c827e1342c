#pragma once
// The reward panel shown after a win. The level's coins are drawn and paid when the win is saved
// (with it, in one transaction), so nothing that keeps the panel from opening or from being
// tapped loses them; a claim flies them to the HUD, the video claim paying as much again, then
// the next level loads under the screen wipe. Wired when it wakes.
#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/BaseUIManager.h"

class MainPanelLevelData;

class NextLevelPanel : public BaseUIManager {
 public:
  using Action = std::function<void()>;

  static constexpr int kMinReward = 5;
  static constexpr int kMaxReward = 9;
  static constexpr int kHardReward = 20;
  // From a claim to the level change, in seconds of real time.
  static constexpr float kClaimDelay = 0.65f;
  static constexpr float kWipeTime = 0.65f;
  // The screen stays covered this long after the wipe in.
  static constexpr float kWipeHold = 0.15f;

  engine::Ref<engine::Button> nextLevelBtnAD;
  engine::Ref<engine::Button> nextLevelBtn;
  // "X " + the reward; its parent is where the coins fly from.
  engine::Ref<engine::Text> goldCount;
  int rewardCount = 10;

  // The reward of the level just won (the counters have moved on): 5 to 9 from the engine's
  // random source, 20 when the level path marks the level Hard.
  static int RewardFor(const MainPanelLevelData* path, int totalLevelNum);

  // Draws the reward of the level just won and pays it; the coins wait for a claim to fly.
  // Runs inside the win's transaction.
  void PayWinReward();
  // Opens the panel with the reward of the last win (the base Show, so ShowIng is kept).
  void Show();
  void Hide();
  // Flies rate x rewardCount coins, paying what the win did not already pay, runs afterClick,
  // and changes the level kClaimDelay seconds of real time later.
  void GetReward(int rate, Action afterClick = nullptr);

  void OnNextLevelBtnClick();
  void OnNextLevelBtnADClick();

  // Down on the first frame; up when the win's end-panel moment comes, unless the home hub is,
  // with the album popup over it and the album button put out of sight.
  bool HiddenAtStart() const override { return true; }
  void OnRegistered() override;

 protected:
  void Awake() override;

 private:
  void SetButtons(bool claim, bool video);
  void ChangeLevel();

  engine::DelayedCall levelChange_;
  // One payment per show, whichever claim comes first.
  bool claimed_ = false;
  // Coins of rewardCount that the win already paid.
  int paidAtWin_ = 0;
  // Counts the shows, so a video answer for an earlier show is not taken for this one.
  int showSerial_ = 0;
};
