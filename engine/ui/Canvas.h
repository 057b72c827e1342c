#pragma once
// The root of a UI tree. Drawing, scaling and the event system build on it.
#include "engine/core/Component.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Component {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;

  void Reflect(FieldVisitor& v) override {
    Visit(v, "renderMode", renderMode);
    Visit(v, "sortingOrder", sortingOrder);
  }
};

}  // namespace engine
