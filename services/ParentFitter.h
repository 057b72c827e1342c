#pragma once
// Scales its UI rectangle so that it covers its parent's, after every frame's updates and
// whenever its rectangle is resized.
#include "engine/core/Component.h"
#include "engine/ui/IRectTransformDimensionsChangeHandler.h"

class ParentFitter : public engine::Component,
                     public engine::IRectTransformDimensionsChangeHandler {
 public:
  void OnRectTransformDimensionsChange() override { Fit(); }

 protected:
  void LateUpdate() override { Fit(); }

 private:
  void Fit();
};
