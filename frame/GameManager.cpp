#include "frame/GameManager.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "frame/FuncManager.h"
#include "frame/GlobalModelMgr.h"
#include "frame/LevelManager.h"
#include "frame/UIManager.h"
#include "meta/CollectPanel.h"
#include "puzzle/FuncBtnPanel.h"
#include "puzzle/GuideHand.h"
#include "screens/HomePanel.h"
#include "screens/LevelPanel.h"
#include "screens/MenuPanel.h"
#include "screens/NextLevelPanel.h"
#include "screens/RestartPanel.h"
#include "screens/SettingPanel.h"
#include "screens/WinPartPanel.h"
#include "services/AudioManager.h"
#include "services/SDKManager.h"

namespace {

constexpr float kEndPanelDelay = 1.5f;

int TotalLevelNum() {
  GlobalModelMgr* mgr = GlobalModelMgr::Instance();
  if (!mgr) throw engine::SetupError("no GlobalModelMgr in the scene");
  return mgr->GlobalModel().TotalLevelNum().Value();
}

// An end panel never opens over the home hub (home, or any page of its tab bar): a level that
// ends behind it (a band still flying when the player went home) is left for the next play.
bool HomeIsUp() {
  if (UIManager::HasPanel<MenuPanel>() && UIManager::GetPanel<MenuPanel>().ShowIng) return true;
  return UIManager::HasPanel<HomePanel>() && UIManager::GetPanel<HomePanel>().ShowIng;
}

}  // namespace

void GameManager::ChangeGameState(GameState state) {
  if (state == gameState) return;
  gameState = state;
  if (UIManager::HasPanel<SettingPanel>() && UIManager::GetPanel<SettingPanel>().ShowIng)
    UIManager::HidePanel<SettingPanel>();

  auto& scheduler = engine::Runtime::Current().scheduler();
  switch (state) {
    case GameState::Playing:
      // An end decided behind the home screen is stale once a level is in play again.
      KillTween();
      UIManager::GetPanel<LevelPanel>().EnablePauseBtn(true);
      UIManager::GetPanel<FuncBtnPanel>().Show(0.2f);
      break;
    case GameState::Fail:
      HideGuideHand();
      FuncManager::GetManager<AudioManager>().PlayAudioEffect(AudioClipType::Failed, 1.0f, false);
      UIManager::GetPanel<LevelPanel>().EnablePauseBtn(false);
      UIManager::GetPanel<FuncBtnPanel>().Hide(0.2f);
      failedTween.Cancel();
      failedTween = scheduler.Invoke(
          kEndPanelDelay,
          [] {
            if (!HomeIsUp()) UIManager::ShowPanel<RestartPanel>();
          },
          engine::TimeKind::Unscaled, this);
      break;
    case GameState::Completed: {
      // The event carries the number of the level just won; the counters move on afterwards.
      // The win is saved before anything else can fail, so a faulty report never loses it.
      const int won = TotalLevelNum();
      FuncManager::GetManager<LevelManager>().AddLevelIndex();
      // The path on the home screen follows the counters, also for a level won behind it.
      if (UIManager::HasPanel<HomePanel>())
        if (::SelectLevel* path = UIManager::GetPanel<HomePanel>().SelectLevel()) path->UpdateLevel();
      try {
        if (auto& module = SDKManager::Instance().dataAnalyticsModule)
          module->NotifyLevelCompleted(won, nullptr);
        else
          engine::Log::Warning("level completed before the analytics module was created");
      } catch (const std::exception& e) {
        engine::Log::Error(std::string("level-completed event: ") + e.what());
      }
      HideGuideHand();
      FuncManager::GetManager<AudioManager>().PlayAudioEffect(AudioClipType::Victory, 1.0f, false);
      UIManager::GetPanel<LevelPanel>().EnablePauseBtn(false);
      UIManager::GetPanel<FuncBtnPanel>().Hide(0.2f);
      UIManager::GetPanel<WinPartPanel>().PlayPart();
      winTween.Cancel();
      winTween = scheduler.Invoke(
          kEndPanelDelay,
          [] {
            if (HomeIsUp()) return;
            if (CollectBtn* btn = UIManager::GetPanel<LevelPanel>().CollectBtn()) btn->Hide();
            UIManager::GetPanel<NextLevelPanel>().Show();
            auto& collect = UIManager::GetPanel<CollectPanel>();
            collect.Location();
            collect.Show(false);
            if (CollectBtn* btn = UIManager::GetPanel<LevelPanel>().CollectBtn()) btn->CompletedBehavior();
          },
          engine::TimeKind::Unscaled, this);
      break;
    }
    case GameState::Refresh:
      KillTween();
      break;
    case GameState::Ready:
    case GameState::Pause:
    case GameState::End:
      break;
  }
}

void GameManager::KillTween() {
  failedTween.Cancel();
  winTween.Cancel();
}

void GameManager::HideGuideHand() {
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  if (GuideHand* hand = ui->GetComponentInChildren<GuideHand>(false)) hand->Hide(0.2f);
}

void GameManager::Update() {
  if (engine::Application::devMode() && engine::Input::GetKeyDown(engine::KeyCode::H))
    ChangeGameState(GameState::Completed);
}
