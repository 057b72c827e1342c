#pragma once
// A button that pops in when shown and then gives a little jump every two seconds.
#include "engine/tween/Tween.h"
#include "services/Timer.h"

class UIJumpCtrl : public Timer {
 public:
  engine::Tween _btnTweener1;
  engine::Tween _btnTweener2;
  engine::Ref<engine::Transform> _jumpTrans;

  // One jump: both punches from their start.
  void TipTap();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
};
