#pragma once
// A level template root for tests: records each set-up instead of building a puzzle.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "frame/BaseLevelMessage.h"

class RecordingLevelMessage : public BaseLevelMessage {
 public:
  // Every Init of any instance, in order: "Init <label>", with " (inactive)" when the level was
  // not active in the hierarchy at the time.
  static std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
  }

  std::string label;
  int initCount = 0;

  void Reflect(engine::FieldVisitor& v) override { engine::Visit(v, "label", label); }
  void Init() override {
    ++initCount;
    Events().push_back("Init " + label + (gameObject().activeInHierarchy() ? "" : " (inactive)"));
  }
};
