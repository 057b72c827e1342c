#pragma once
// Settings for everything below an object: an alpha that multiplies the colours drawn, whether
// the selectables take input and whether the graphics catch the pointer (false lets it through
// to whatever lies below). Groups combine down the hierarchy unless one ignores its parents.
#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // The combined settings of the enabled groups on the object and above it.
  static float AlphaAt(const GameObject& go);
  static bool InteractableAt(const GameObject& go);
  static bool BlocksRaycastsAt(const GameObject& go);

  void Reflect(FieldVisitor& v) override;
};

}  // namespace engine
