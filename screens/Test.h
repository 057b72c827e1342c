#pragma once
// Developer aid: in a developer run the W key puts the object of `testMode` at the world origin
// and moves it 10 units forward over 5 s.
#include <chrono>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Test : public engine::Component {
 public:
  static constexpr float kMoveTime = 5.0f;

  engine::Ref<Test> testMode;
  std::chrono::system_clock::time_point startTime;

  void Reflect(engine::FieldVisitor& v) override { engine::Visit(v, "testMode", testMode); }

 protected:
  void Start() override { startTime = std::chrono::system_clock::now(); }
  void Update() override;
};
