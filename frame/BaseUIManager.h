#pragma once
// Base of every panel. Show and Hide set ShowIng and call the overridable LShow / LHide, which by
// default activate or deactivate the panel's object. When it wakes, a panel caches every image
// and text on it or below (inactive ones included).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class BaseUIManager : public engine::Component {
 public:
  std::vector<engine::Image*> imagelist;
  std::vector<engine::Text*> textlist;
  engine::RectTransform* rect = nullptr;
  bool ShowIng = false;

  void Show();
  void Hide();
  virtual void LShow();
  virtual void LHide();
  virtual void Adapt();

  // Runs once the panel registry (UIManager) holds the panel, when it wakes, whether the panel's
  // own object is active or not: where a panel subscribes to the game's events, as an inactive
  // panel does not wake until it is first shown.
  virtual void OnRegistered() {}
  // Whether UIManager hides the panel on its first frame (the rescue and next-level panels).
  virtual bool HiddenAtStart() const { return false; }

  // Scale or colour every cached image and text not named `except`, at once or over `timer`
  // seconds of unscaled time.
  void UIToScaleTween(const glm::vec3& scale, float timer, const std::string& except,
                      const std::function<void()>& complete = nullptr);
  void UIToScale(const glm::vec3& scale, const std::string& except);
  void UIToColorTween(const glm::vec4& color, float timer, const std::string& except,
                      const std::function<void()>& complete = nullptr);
  void UIToColor(const glm::vec4& color, const std::string& except);

 protected:
  // Overrides call the base first.
  void Awake() override;

 private:
  template <class Fn>
  void ForEachGraphic(const std::string& except, Fn fn);
};
