#pragma once
// The full-screen panel our ad stand-in shows for a rewarded video: a title, a countdown and
// a close button over a dark backdrop that takes every touch. The reward is earned when the
// countdown runs out; the close button ends the video early without it. The countdown runs on
// unscaled time, so a paused game still finishes its video.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Scene;
class Text;
}  // namespace engine

class RewardedVideoOverlay : public engine::Component {
 public:
  using Finished = std::function<void(bool rewarded)>;

  static constexpr const char* kTitle = "Rewarded video";
  static constexpr const char* kCloseLabel = "Close";

  // Builds the panel as a root canvas of `scene`, drawn above every other canvas.
  static RewardedVideoOverlay& Create(engine::Scene& scene, const std::string& placement, float seconds,
                                      Finished finished);

  // The text shown for `remaining` seconds: "Reward in 3".
  static std::string CountdownText(float remaining);

  float remaining() const { return remaining_; }
  bool finished() const { return done_; }
  engine::Button* closeButton() const { return closeBtn_.get(); }
  engine::Text* countdownText() const { return countdown_.get(); }

  // Ends the video as the close button does.
  void Close() { Finish(false); }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void Finish(bool rewarded);

  float remaining_ = 0.0f;
  bool done_ = false;
  Finished finished_;
  engine::Ref<engine::Button> closeBtn_;
  engine::Ref<engine::Text> countdown_;
};
