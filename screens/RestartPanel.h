#pragma once
// The rescue panel shown after a loss. Its first page offers the one rescue that applies (open
// a locked bottle place, add a slot, or clear the slots), for 50 coins or a rewarded video; its
// second page restarts the level or goes back to the home screen, both under the wipe. Wired
// when it wakes.
#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/BaseUIManager.h"
#include "frame/RestartMess.h"
#include "frame/RestartType.h"
#include "frame/ButtonType.h"

class RestartPanel : public BaseUIManager {
 public:
  static constexpr int kRescuePrice = 50;
  static constexpr float kWipeTime = 0.65f;
  // The screen stays covered this long after the wipe in of a restart.
  static constexpr float kRestartHold = 0.15f;
  static constexpr float kHomeWipeInTime = 0.45f;
  static constexpr float kHomeHold = 0.05f;

  // The look of each rescue kind; a kind without an entry is not offered.
  std::vector<RestartMess> restartMesses;
  engine::Ref<engine::GameObject> firstPanel;
  engine::Ref<engine::Image> restartTypeIcon;
  engine::Ref<engine::Text> describeText;
  engine::Ref<engine::Button> shareBtn_FirPanel;
  engine::Ref<engine::Button> adBtn;
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::GameObject> secondPanel;
  engine::Ref<engine::Button> backBtn;
  engine::Ref<engine::Button> restartBtn;
  engine::Ref<engine::Button> shareBtn_SecPanel;
  engine::Ref<engine::GameObject> getPropText;
  RestartType currentRestartType = RestartType::AddReceiveObj;
  // True when the preference "FailedCanGetProp" is -1 or absent; read when the panel wakes.
  bool canGetProp = true;

  void Reflect(engine::FieldVisitor& v) override { engine::Visit(v, "restartMesses", restartMesses); }

  // The first rescue that applies to the level on screen: a locked bottle place, else the
  // AddSlot booster with uses left, else the ClearSlot booster; none without a level.
  std::optional<RestartType> ChooseRestartType() const;
  // The entry of that kind, or null.
  const RestartMess* FindRestartMess(RestartType type) const;
  // Opens on the page that fits (the loss itself was reported when it was decided).
  void LShow() override;
  // Down on the first frame; up when the loss's end-panel moment comes, unless the home hub is.
  bool HiddenAtStart() const override { return true; }
  void OnRegistered() override;

  void OnFirPanelShareBtnClick();
  void OnAdBtnClick();
  void OnCloseBtnClick();
  void OnBackBtnClick();
  void OnRestartBtnClick();
  void OnSecPanelShareBtnClick();

  // Whether the booster has uses left this level (or is unlimited).
  static bool BoosterHasUses(ButtonType type);

 protected:
  void Awake() override;

 private:
  void ApplyRestart();
  static void SpendBoosterUse(ButtonType type);
  // The first page's buttons: the coin button as decided at the show, the video button by the
  // ad module's answer now.
  void RestoreFirstPageButtons();
  void SetFirstPageButtons(bool on);

  bool coinBtnAtShow_ = false;
  // Counts the shows, so a video answer for an earlier show is not taken for this one.
  int showSerial_ = 0;
};
