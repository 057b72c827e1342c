#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "frame/ILevelHud.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// The album progress button on the in-level HUD: its coloured picture fills as the level's
// bottles are filled.
class CollectBtn : public engine::Component {
 public:
  // One-time set-up by the HUD: its parts, the grey main picture, the click.
  void InitData();
  // Out of sight (scale 0); the object stays active, so the next level's Init brings it back.
  void Hide();
  void CompletedBehavior() { ++completedCount; }
  // Feedback, then the album popup.
  void OnBtnClick();
  // Shows the album item being collected and how many bottles the level fills toward it.
  void Init(const std::string& itemSprite, int count);
  // `count`: the bottles still to fill.
  void UpdateProgress(float count);
  // The part filled, 0 to 1.
  float Fill() const { return fill_; }
  // "<progress text>NN%": the whole percent, rounded down.
  static std::string ProgressText(float fill);
  // Three stars from the world point `from` to `button` (the HUD's) on the star fly panel;
  // `landed` runs when they have arrived, with the button (null when there is none or it is gone).
  // Without a button or star panel `landed` runs after the flight time, on a call tied to `owner`.
  static void FlyStars(CollectBtn* button, const glm::vec3& from, std::function<void(CollectBtn*)> landed,
                       engine::Object* owner);
  static constexpr int kStarCount = 3;
  static constexpr float kStarFlightTime = ILevelHud::kStarFlightTime;

  int completedCount = 0;
  std::string sprite;
  int levelCount = 0;
  // The level's bottle count.
  float totalCount = 0.0f;
  engine::Ref<engine::Button> m_Btn;
  engine::Ref<engine::Image> mainImg;
  engine::Ref<engine::Image> fillImg;
  engine::Ref<engine::Text> progressText;
  glm::vec2 initPos{0.0f};

 private:
  void FindParts();
  float fill_ = 0.0f;
  bool dataInit_ = false;
};
