/*
 * Builds the full-screen video page in code and runs its countdown. Create makes the canvas,
 * backdrop, labels and close button, then adds the component that drives them. Update counts down
 * and calls Finish at zero; if the object is destroyed before that, OnDestroy ends the video
 * without an answer. done_ marks the end, and finished_ holds the callback until then.
 */
#include "services/RewardedVideoOverlay.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// Above every canvas the game's scenes use.
constexpr int kSortingOrder = 30000;

// With equal anchors the size is the rectangle's own; with anchors from (0, 0) to (1, 1) it is the
// difference from the parent, so zero fills the parent.
engine::RectTransform& Rect(engine::GameObject& go, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 position,
                            glm::vec2 size) {
  auto* rect = go.GetComponent<engine::RectTransform>();
  if (!rect) rect = go.AddComponent<engine::RectTransform>();
  rect->SetAnchorMin(anchorMin);
  rect->SetAnchorMax(anchorMax);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return *rect;
}

engine::Text& Label(engine::Scene& scene, engine::Transform& parent, const char* name, const std::string& text,
                    int fontSize, glm::vec2 position, glm::vec2 size) {
  engine::GameObject& go = *scene.CreateObject(name, &parent);
  Rect(go, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
  auto* label = go.AddComponent<engine::Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->alignment = engine::TextAnchor::MiddleCenter;
  label->color = {1.0f, 1.0f, 1.0f, 1.0f};
  // Text takes no raycast, so a tap on the close button's caption meets the button's own image.
  label->raycastTarget = false;
  return *label;
}

}  // namespace

std::string RewardedVideoOverlay::CountdownText(float remaining) {
  // Rounded up, so 4.2 shows 5 and 0 appears only when the time is up; negative values also show
  // 0.
  const int seconds = remaining > 0.0f ? static_cast<int>(std::ceil(remaining)) : 0;
  return "Reward in " + std::to_string(seconds);
}

RewardedVideoOverlay& RewardedVideoOverlay::Create(engine::Scene& scene, const std::string& placement, float seconds,
                                                   Finished finished) {
  engine::GameObject& root = *scene.CreateObject("RewardedVideoOverlay");
  root.AddComponent<engine::RectTransform>();
  auto* canvas = root.AddComponent<engine::Canvas>();
  canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
  canvas->sortingOrder = kSortingOrder;
  auto* scaler = root.AddComponent<engine::CanvasScaler>();
  scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  // The sizes and positions below are in units of this 1080 x 1920 layout, and width and height
  // weigh equally in the scaling.
  scaler->referenceResolution = {1080.0f, 1920.0f};
  scaler->matchWidthOrHeight = 0.5f;

  engine::GameObject& backdrop = *scene.CreateObject("Backdrop", &root.transform());
  Rect(backdrop, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  backdrop.AddComponent<engine::Image>()->color = {0.05f, 0.05f, 0.08f, 0.94f};

  Label(scene, backdrop.transform(), "Title", kTitle, 90, {0.0f, 420.0f}, {1000.0f, 160.0f});
  Label(scene, backdrop.transform(), "Placement", placement, 40, {0.0f, 300.0f}, {1000.0f, 80.0f});
  engine::Text& countdown =
      Label(scene, backdrop.transform(), "Countdown", CountdownText(seconds), 110, {0.0f, 0.0f}, {1000.0f, 200.0f});

  engine::GameObject& close = *scene.CreateObject("CloseBtn", &backdrop.transform());
  // Both anchors are the top right corner, so the negative offsets lead inwards and the button
  // keeps to that corner on any screen shape.
  Rect(close, {1.0f, 1.0f}, {1.0f, 1.0f}, {-150.0f, -170.0f}, {220.0f, 120.0f});
  close.AddComponent<engine::Image>()->color = {0.91f, 0.45f, 0.23f, 1.0f};
  auto* button = close.AddComponent<engine::Button>();
  Label(scene, close.transform(), "Label", kCloseLabel, 48, {0.0f, 0.0f}, {220.0f, 120.0f});

  // Added after the widgets, since it needs references to the countdown text and the button.
  auto* overlay = root.AddComponent<RewardedVideoOverlay>();
  overlay->remaining_ = seconds;
  overlay->finished_ = std::move(finished);
  overlay->countdown_.reset(&countdown);
  overlay->closeBtn_.reset(button);
  // The raw pointer holds because the button sits below the overlay's own root and is destroyed
  // along with it.
  button->onClick.AddListener([overlay] { overlay->Close(); });
  return *overlay;
}

void RewardedVideoOverlay::Update() {
  if (done_) return;
  // Unscaled time keeps the countdown going while the game's time scale is 0.
  remaining_ -= engine::Time::unscaledDeltaTime();
  // Written before the end check: 0.01 seconds left and a frame of 0.016 show 0, and then the
  // reward is given.
  if (engine::Text* text = countdown_.get()) text->text = CountdownText(remaining_);
  if (remaining_ <= 0.0f) Finish(true);
}

void RewardedVideoOverlay::Finish(bool rewarded) {
  // The first ending wins: a close and a countdown running out in the same frame give one answer.
  if (done_) return;
  // Set before Destroy, so that OnDestroy finds the video ended and leaves the callback alone.
  done_ = true;
  scene().Destroy(&gameObject());
  // Taken out first: the answer may ask for the next video at once.
  Finished finished = std::move(finished_);
  // A moved-from std::function has an unspecified value, so it is emptied explicitly.
  finished_ = nullptr;
  if (finished) finished(rewarded);
}

// After Finish this does nothing, because done_ is already true.
void RewardedVideoOverlay::OnDestroy() {
  // Destroyed with its scene before the video ended: whoever asked went with the scene, so
  // nobody is called back; the stand-in still learns that nothing is showing any more.
  if (!done_ && finished_) {
    engine::Log::Info("rewarded video ended with its scene; no answer is sent");
    done_ = true;
    finished_ = nullptr;
  }
}
