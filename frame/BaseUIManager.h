#pragma once
// Base of every panel. Show and Hide set ShowIng and call the overridable LShow / LHide, which by
// default activate or deactivate the panel's object.
#include "engine/core/Component.h"

class BaseUIManager : public engine::Component {
 public:
  bool ShowIng = false;

  void Show();
  void Hide();
  virtual void LShow();
  virtual void LHide();
  virtual void Adapt() {}

 protected:
  // Overrides call the base first.
  void Awake() override;
};
