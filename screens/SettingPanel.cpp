/*
 * Runs the settings page: Init finds the parts by name and wires them, the toggles flip switches
 * kept by AudioManager, and tweens move the handles and fade the page. SetSound, SetVibration and
 * SetMusic share one pattern: report to ShowDebugPanel, flip if it was a tap, then draw the stored
 * value through DrawSwitch. Show and Hide both go through Fade and share quence, so a new fade
 * replaces the running one. A change of game state closes the page without a fade.
 */
#include "screens/SettingPanel.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "frame/FuncManager.h"
#include "frame/GameEvents.h"
#include "frame/GameStateChangeEvent.h"
#include "frame/LevelManager.h"
#include "frame/NameCode.h"
#include "frame/SearchUtils.h"
#include "frame/UIManager.h"
#include "puzzle/LevelMessage.h"
#include "services/AudioManager.h"
#include "services/ClickFeedback.h"
#include "services/CoinManager.h"
#include "services/PublisherAds.h"

namespace {

template <class T>
T* Find(engine::Transform* root, const std::string& name) {
  return SearchUtils::LFirstOrDefault<T>(root, name, true);
}

// The button on a toggle image's object.
engine::Button* ButtonOn(engine::Image* image) {
  return image ? image->GetComponent<engine::Button>() : nullptr;
}

// Looks the level up at the moment of the call, so it has to come after the level change. Does
// nothing when the current message is null or not a LevelMessage.
void ShowChainOfCurrentLevel() {
  if (auto* level = dynamic_cast<LevelMessage*>(FuncManager::GetManager<LevelManager>().CurrentLevelMessage()))
    level->ShowChain();
}

}  // namespace

// Steps count from 0 and repeat after three: step 4 gives 4 % 3 = 1, the sound switch. The index
// must not be negative.
int SettingPanel::LockSwitchAt(int index) {
  static constexpr int kOrder[] = {kVibration, kSound, kMusic};
  return kOrder[index % 3];
}

void SettingPanel::Init() {
  if (isInit) return;
  isInit = true;
  engine::Transform* root = &transform();
  audioManager.reset(&FuncManager::GetManager<AudioManager>());
  m_CanvasGroup.reset(GetComponent<engine::CanvasGroup>());
  closeBtn.reset(Find<engine::Button>(root, NameCode::ObjSettingPanel_CloseBtn));
  soundToggle.reset(Find<engine::Image>(root, NameCode::ObjSettingPanel_SoundToggle));
  soundHandle.reset(Find<engine::Image>(root, NameCode::ObjSettingPanel_SoundHandle));
  vibToggle.reset(Find<engine::Image>(root, NameCode::ObjSettingPanel_VibrationToggle));
  vibHandle.reset(Find<engine::Image>(root, NameCode::ObjSettingPanel_VibrationHandle));
  musicToggle.reset(Find<engine::Image>(root, NameCode::ObjSettingPanel_MusicToggle));
  musicHandle.reset(Find<engine::Image>(root, NameCode::ObjSettingPanel_MusicHandle));
  engine::Transform* group = nullptr;
  for (engine::Transform* child : root->children())
    if (child->gameObject().name() == "BtnGroup") group = child;
  btnGroup.reset(group ? &group->gameObject() : nullptr);
  soundHandleBtn.reset(ButtonOn(soundToggle.get()));
  vibHandleBtn.reset(ButtonOn(vibToggle.get()));
  musicHandleBtn.reset(ButtonOn(musicToggle.get()));

  if (soundHandleBtn) soundHandleBtn->onClick.AddListener([this] { SetSound(false); });
  if (vibHandleBtn) vibHandleBtn->onClick.AddListener([this] { SetVibration(false); });
  if (musicHandleBtn) musicHandleBtn->onClick.AddListener([this] { SetMusic(false); });
  // Draws the stored values without flipping them. In a developer run the lock stands at 0 and
  // waits for vibration: sound leaves it at 0, vibration makes it 1, and music meets a step that
  // wants sound and puts it back to 0.
  SetSound(true);
  SetVibration(true);
  SetMusic(true);

  if (closeBtn)
    closeBtn->onClick.AddListener([this] {
      ClickFeedback::Full(&closeBtn->transform());
      Hide();
    });
  WireDeveloperButtons();
}

void SettingPanel::WireDeveloperButtons() {
  if (!btnGroup) return;
  engine::Transform* group = &btnGroup->transform();
  // Searches one level deep and takes the first match; a missing button gives null and stays
  // unwired.
  auto direct = [group](const char* name) -> engine::Button* {
    for (engine::Transform* child : group->children())
      if (child->gameObject().name() == name) return child->gameObject().GetComponent<engine::Button>();
    return nullptr;
  };
  addMoneyBtn.reset(direct("AddMoneyBtn"));
  debugADBtn.reset(direct("DebugADBtn"));
  lastLevelBtn.reset(direct("LastLevelBtn"));
  nextLevelBtn.reset(direct("NextLevelBtn"));
  // The group only opens in a developer run; the buttons check again so that a scene that
  // starts it open gives a player nothing.
  if (addMoneyBtn)
    addMoneyBtn->onClick.AddListener([] {
      if (!engine::Application::devMode()) return;
      if (CoinManager* bank = CoinManager::Instance()) bank->AddCoin(1000);
    });
  if (debugADBtn)
    debugADBtn->onClick.AddListener([] {
      if (!engine::Application::devMode()) return;
      PublisherAds& ads = PublisherAds::Instance();
      engine::Log::Info(std::string("mediation debugger: rewarded video ") +
                        (ads.IsShowing() ? "showing" : ads.IsRewardedReady() ? "ready" : "not ready"));
    });
  if (lastLevelBtn)
    lastLevelBtn->onClick.AddListener([] {
      if (!engine::Application::devMode()) return;
      FuncManager::GetManager<LevelManager>().PreviousLevel();
      ShowChainOfCurrentLevel();
    });
  if (nextLevelBtn)
    nextLevelBtn->onClick.AddListener([] {
      if (!engine::Application::devMode()) return;
      LevelManager& levels = FuncManager::GetManager<LevelManager>();
      levels.AddLevelIndex();
      levels.CutLevel();
      ShowChainOfCurrentLevel();
    });
}

// Killing the old sequence keeps a Hide in progress from deactivating a page that Show has just
// reopened. Input is off during the fade and comes back at the end of a fade in. Without a
// CanvasGroup there is nothing to fade, so a closing page is deactivated at once.
void SettingPanel::Fade(float from, float to, bool thenDeactivate) {
  quence.Kill();
  engine::CanvasGroup* group = m_CanvasGroup.get();
  if (!group) {
    if (thenDeactivate) gameObject().SetActive(false);
    return;
  }
  group->interactable = false;
  group->alpha = from;
  // The completion reaches the page through this Ref and stops if it comes back null.
  engine::Ref<SettingPanel> self(this);
  quence = engine::Tweens::NewSequence();
  quence.Append(engine::Tweens::To([group] { return group->alpha; }, [group](float a) { group->alpha = a; },
                                   to, kFadeTime)
                    .SetEase(engine::Ease::Linear));
  quence.SetTarget(this).OnComplete([self, thenDeactivate] {
    SettingPanel* page = self.get();
    if (!page) return;
    if (thenDeactivate)
      page->gameObject().SetActive(false);
    else if (page->m_CanvasGroup)
      page->m_CanvasGroup->interactable = true;
  });
}

void SettingPanel::Show() {
  ShowIng = true;
  gameObject().SetActive(true);
  Fade(0.0f, 1.0f, false);
}

void SettingPanel::Hide() {
  // The page is closed from here on; only its picture fades.
  ShowIng = false;
  Fade(1.0f, 0.0f, true);
}

void SettingPanel::DrawSwitch(int value, engine::Image* toggle, engine::Image* handle) {
  const bool on = value == 1;
  if (toggle) toggle->sprite = on ? openToggleBack : closeToggleBack;
  // Each handle has its own tween, so stopping one slide leaves the others running.
  engine::Tween* running = handle == soundHandle.get()  ? &soundHandleTween_
                           : handle == vibHandle.get()  ? &vibHandleTween_
                                                        : &musicHandleTween_;
  running->Kill();
  if (!handle) return;
  auto* rect = handle->GetComponent<engine::RectTransform>();
  if (!rect) return;
  *running = engine::Tweens::To([rect] { return rect->anchoredPosition().x; },
                                [rect](float x) { rect->SetAnchoredPosition({x, rect->anchoredPosition().y}); },
                                on ? kHandleX : -kHandleX, kHandleTime)
                 .SetTarget(rect);
}

// The parameter hides the member of the same name: true means draw only, false means a tap. A tap
// turns 1 into 0 and 0 into 1. The lock is told before the null check, so a tap counts there even
// without an AudioManager.
void SettingPanel::SetSound(bool isInit) {
  ShowDebugPanel(kSound);
  AudioManager* audio = audioManager.get();
  if (!audio) return;
  if (!isInit) {
    ClickFeedback::Light();
    audio->SetSoundSwitch(1 - audio->soundSwitch());
  }
  DrawSwitch(audio->soundSwitch(), soundToggle.get(), soundHandle.get());
}

void SettingPanel::SetVibration(bool isInit) {
  ShowDebugPanel(kVibration);
  AudioManager* audio = audioManager.get();
  if (!audio) return;
  if (!isInit) {
    ClickFeedback::Light();
    audio->SetVibratorSwitch(1 - audio->vibratorSwitch());
  }
  DrawSwitch(audio->vibratorSwitch(), vibToggle.get(), vibHandle.get());
}

void SettingPanel::SetMusic(bool isInit) {
  ShowDebugPanel(kMusic);
  AudioManager* audio = audioManager.get();
  if (!audio) return;
  if (!isInit) {
    ClickFeedback::Light();
    audio->SetMusicSwitch(1 - audio->musicSwitch());
  }
  DrawSwitch(audio->musicSwitch(), musicToggle.get(), musicHandle.get());
}

// A wrong tap sets the run to 0 and does not itself count as a first step: vibration twice leaves
// 0, not 1. The default run of 12 taps flips each switch four times, so the settings end as they
// began.
void SettingPanel::ShowDebugPanel(int value) {
  // A player's taps never open free coins and level skips.
  if (!engine::Application::devMode()) return;
  if (value == LockSwitchAt(debugIndex))
    ++debugIndex;
  else
    debugIndex = 0;
  if (debugIndex >= clickCount && btnGroup) btnGroup->SetActive(true);
}

void SettingPanel::OnRegistered() {
  GameEvents::Listen<GameStateChangeEvent>(this, [](SettingPanel& page, const GameStateChangeEvent&) {
    // ShowIng is already false while the page fades out, so the sequence is asked as well.
    if (!page.ShowIng && !page.quence.IsActive()) return;
    page.quence.Kill();
    // The killed fade may have left the page half clear and closed to input; both are put back
    // before it goes.
    if (page.m_CanvasGroup) {
      page.m_CanvasGroup->alpha = 1.0f;
      page.m_CanvasGroup->interactable = true;
    }
    // The base Hide is named outright because this class's own Hide would start a fade.
    page.BaseUIManager::Hide();
  });
}

void SettingPanel::Reflect(engine::FieldVisitor& v) {
  engine::Visit(v, "closeToggleBack", closeToggleBack);
  engine::Visit(v, "openToggleBack", openToggleBack);
  engine::Visit(v, "clickCount", clickCount);
}
