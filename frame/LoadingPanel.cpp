/*
 * Fills the loading bar while the scene loads and lets the scene activate only when the bar is
 * full; the second phase waits for both the first one and the load.
 */
#include "frame/LoadingPanel.h"

#include "engine/assets/SceneManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

void LoadingPanel::Awake() {
  m_Slider = GetComponentInChildren<engine::Slider>(false);
  if (!m_Slider) engine::Log::Error(gameObject().Path() + ": the loading panel has no slider below it");
}

void LoadingPanel::Start() { StartCoroutine(LoadingScene(sceneName)); }

engine::Routine LoadingPanel::LoadingScene(std::string name) {
  auto op = engine::SceneManager::LoadSceneAsync(name);
  op->allowSceneActivation = false;
  canLoad_ = false;
  engine::Slider* slider = m_Slider;
  // Without a slider this does nothing, but the tweens still run: their completions move the load
  // along.
  auto write = [slider](float v) {
    if (slider) slider->SetValue(v);
  };
  engine::Tweens::Virtual(0.0f, 0.9f, 2.0f, write).SetTarget(this).OnComplete([this] { canLoad_ = true; });
  while (!canLoad_) co_await engine::EndOfFrame{};
  // A scene that failed to load leaves the bar where it is; the error has been logged.
  while (op->progress() < 0.9f) co_await engine::EndOfFrame{};
  const float from = slider ? slider->value() : 0.9f;
  // The routine ends before this tween does, so the callback holds op by value.
  engine::Tweens::Virtual(from, 1.0f, 0.5f, write).SetTarget(this).OnComplete([op] {
    op->allowSceneActivation = true;
  });
  co_await engine::EndOfFrame{};
}
