/*
 * Keeps the target, rate and space of a single run, which each StartTween overwrites together.
 */
#pragma once
#include <glm/glm.hpp>

#include "services/VellTweenDriverBase.h"

// World or local position at a constant rate.
class VellTweenPositionDriver : public VellTweenDriverBase {
 public:
  glm::vec3 _target{0.0f};
  glm::vec3 _speed{0.0f};
  // Governs reads and writes alike, so changing it in mid-run would mix two spaces.
  bool _isLocal = false;

  void StartTween(const glm::vec3& target, float duration, bool isLocal);

 protected:
  void Advance(float dt) override;
  void Snap() override;

 private:
  glm::vec3 Current() const;
  void Write(const glm::vec3& p);
};
