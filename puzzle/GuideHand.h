#pragma once
// The tutorial hand on the UI canvas. The band levels only hide it; guides place it over a
// world point and fade it in.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class GuideHand : public engine::Component {
 public:
  engine::Ref<engine::Image> img;
  engine::Ref<engine::RectTransform> rectTransform;
  engine::Sequence quence;

  // Fades the image out over `time` seconds; once faded the hand's object is switched off, so
  // an invisible hand never catches the pointer.
  void Hide(float time);
  // Switches the hand on and fades the image in over `time` seconds.
  void Show(float time);
  // Puts the hand over the world position at once; moveTime is not used.
  void SetPos(const glm::vec3& pos, float moveTime);

 protected:
  void Awake() override;
  // Starts hidden, unless it was shown before its first frame (an inactive hand first switched
  // on by Show gets its first frame only then).
  void Start() override {
    if (!shown_) Hide(0.0f);
  }

 private:
  bool shown_ = false;
  void FadeTo(float alpha, float time, bool thenDeactivate);
};
