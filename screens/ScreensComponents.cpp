/*
 * Hands the screen component types to the engine's registry, one template call per type. The
 * function keeps no state and passes no instance: the type travels as the template argument, which
 * is why the header of each registered class is included here. A new screen component therefore
 * needs both its include and its own line in the function.
 */
#include "screens/ScreensComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "screens/AddHeartPanel.h"
#include "screens/HintText.h"
#include "screens/HintTextPanel.h"
#include "screens/HomePanel.h"
#include "screens/LeaderboardPanel.h"
#include "screens/LevelBarPanel.h"
#include "screens/LevelPanel.h"
#include "screens/LinkCountPanel.h"
#include "screens/MenuBtn.h"
#include "screens/MenuBtn_LeaderboardPanel.h"
#include "screens/MenuBtn_ShopPanel.h"
#include "screens/MenuPanel.h"
#include "screens/NextLevelPanel.h"
#include "screens/RestartPanel.h"
#include "screens/LevelIcon.h"
#include "screens/PlayBtn.h"
#include "screens/SelectLevel.h"
#include "screens/CollectGamePanel.h"
#include "screens/InviteFriendsPanel.h"
#include "screens/MainPanel.h"
#include "screens/SidebarPanel.h"
#include "screens/StartPanel.h"
#include "screens/UILevelFail.h"
#include "screens/UILevelSuccess.h"
#include "screens/UIRewardItem.h"
#include "screens/CurrentTime.h"
#include "screens/DebugManager.h"
#include "screens/FPS.h"
#include "screens/ScreenShot.h"
#include "screens/SettingBtn.h"
#include "screens/Test.h"
#include "screens/UISettingBtn.h"
#include "screens/SettingPanel.h"
#include "screens/ShopPanel.h"
#include "screens/TipsPanel.h"
#include "screens/TransitionEffect.h"
#include "screens/TransitionPanel.h"
#include "screens/WinPartPanel.h"

// The registry belongs to the caller and is borrowed for these calls. Each type is listed once;
// keep it so when adding one, since nothing in this function looks for a repeat.
void RegisterScreensComponents(engine::ComponentRegistry& registry) {
  registry.Register<LevelBarPanel>();
  registry.Register<LevelPanel>();
  registry.Register<SettingPanel>();
  registry.Register<RestartPanel>();
  registry.Register<NextLevelPanel>();
  registry.Register<TransitionPanel>();
  registry.Register<TransitionEffect>();
  registry.Register<WinPartPanel>();
  registry.Register<LinkCountPanel>();
  registry.Register<HintText>();
  registry.Register<HintTextPanel>();
  registry.Register<HomePanel>();
  registry.Register<MenuPanel>();
  registry.Register<MenuBtn>();
  registry.Register<MenuBtn_LeaderboardPanel>();
  registry.Register<MenuBtn_ShopPanel>();
  registry.Register<TipsPanel>();
  registry.Register<SelectLevel>();
  registry.Register<LevelIcon>();
  registry.Register<PlayBtn>();
  registry.Register<CurrentTime>();
  registry.Register<DebugManager>();
  registry.Register<FPS>();
  registry.Register<ScreenShot>();
  registry.Register<SettingBtn>();
  // Test is registered in a player's run too: the developer check sits in its Update, not here.
  registry.Register<Test>();
  registry.Register<UISettingBtn>();
  registry.Register<CollectGamePanel>();
  registry.Register<InviteFriendsPanel>();
  registry.Register<MainPanel>();
  // Registered under its own type; its base, MiniGamePopup, has no line in this list.
  registry.Register<SidebarPanel>();
  registry.Register<StartPanel>();
  registry.Register<UILevelFail>();
  registry.Register<UILevelSuccess>();
  registry.Register<UIRewardItem>();
  registry.Register<AddHeartPanel>();
  registry.Register<LeaderboardPanel>();
  registry.Register<ShopPanel>();
}
