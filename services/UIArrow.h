#pragma once
// An arrow on the UI that points from the player towards a target: on the canvas edge where
// the line from the player to the target leaves it, or on the target when it is in view.
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

class UIArrow : public engine::Component {
 public:
  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::Camera> cam;
  engine::Ref<engine::Image> find;
  engine::Ref<engine::GameObject> player;
  engine::Ref<engine::GameObject> target;
  std::vector<glm::vec3> points;  // the canvas corners about its centre, in loop order
  bool isInit = false;

  void Init(engine::Transform* target);

  void Reflect(engine::FieldVisitor& v) override;

 protected:
  void Update() override;
};
