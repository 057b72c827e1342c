#pragma once
// A demonstration hand that walks the points named "Pos" below it, for ever, until the primary
// pointer button goes down.
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

class DrawMove : public engine::Component {
 public:
  engine::Ref<engine::Transform> hand;
  std::vector<engine::Ref<engine::RectTransform>> posTranList;
  std::vector<glm::vec3> posList;
  float moveSpeed = 1.0f;  // seconds of one pass
  bool isPingPong = false;

  void Enable(bool enable);

  void Reflect(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void Walk();
};
