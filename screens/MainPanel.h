#pragma once
// The main menu of the mini-game front end: a settings button, a start button that enters the
// current level under the wipe, the player's albums, and the platform's buttons (daily
// challenge, more games, invites, friends' ranking, sidebar, video share, add to desktop), most
// of which its check hides. Its set-up enters the current level at once.
#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"
#include "engine/ui/Button.h"
#include "frame/BaseUIManager.h"
#include "screens/CollectGamePanel.h"
#include "screens/InviteFriendsPanel.h"
#include "screens/SidebarPanel.h"

class MainPanel : public BaseUIManager {
 public:
  static constexpr float kWipeTime = 0.65f;
  static constexpr float kWipeOutAfter = 0.5f;

  engine::Ref<engine::Button> settingBtn;
  engine::Ref<engine::Button> startGameBtn;
  engine::Ref<engine::Button> dailyChallengeBtn;
  engine::Ref<engine::Button> collectGameBtn;
  engine::Ref<engine::Button> inviteFriendsBtn;
  engine::Ref<engine::Button> friendRankingBtn;
  engine::Ref<engine::Button> myCollectBtn;
  engine::Ref<engine::Button> sideBarBtn;
  engine::Ref<engine::Button> videoShareBtn;
  engine::Ref<engine::Button> addDesktopBtn;
  engine::Ref<::CollectGamePanel> collectGamePanel;
  engine::Ref<::InviteFriendsPanel> inviteFriendsPanel;
  engine::Ref<::SidebarPanel> sideBarPanel;
  bool isInit = false;
  // A scene of this front end sets the menu up on its first frame, once the SDK layer is ready;
  // the game's own scene leaves it false.
  bool initOnStart = false;

  // Runs once.
  void Init();
  void CheckBtn();
  // The menu goes, the HUD comes, the current level is loaded and played.
  void StartEnterLevel();
  void LShow() override;
  // The start button's flow: the level is loaded under the wipe and play resumes as it clears.
  void OnStartGameBtnClick();

  void Reflect(engine::FieldVisitor& v) override { engine::Visit(v, "initOnStart", initOnStart); }

 protected:
  void Start() override;

 private:
  void Wire(engine::Button* button, std::function<void()> then);
};
