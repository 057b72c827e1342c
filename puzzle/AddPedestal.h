#pragma once
// Gives a band its two drag handles and two posts by casting rays along the band's own axis.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/physics/RaycastHit.h"

class Ring;

class AddPedestal : public engine::Component {
 public:
  // Rays reach at most this far along the band.
  static constexpr float kRayLength = 100.0f;
  // A board plate lies at most this far below a band end.
  static constexpr float kBoardRayLength = 3.0f;

  engine::RaycastHit raycastHit;
  // The world height given to a post before it joins the band's parent.
  float _pedestalPosY = 1.3f;

  void GenerateBox(Ring* ring);
  void AddToRingBoard(const glm::vec3& hitPoint, Ring* ring);

 private:
  void PlaceHandle(Ring* ring, bool isHead);
  void PlacePedestal(bool isHead, const glm::vec3& origin, const glm::vec3& right);
};
