#pragma once
// Three parallel rays along a band, on the band layer, ignoring triggers. The nearest hit
// decides; on equal distances the +offset ray wins, then the -offset ray, then the centre ray.
#include <glm/glm.hpp>
#include <optional>

#include "engine/physics/RaycastHit.h"

class RingAni;

class RingProbe {
 public:
  static constexpr float kMaxDistance = 100.0f;

  struct Result {
    // The hit that decides.
    engine::RaycastHit nearest;
    // The centre ray's hit, when it met anything.
    std::optional<engine::RaycastHit> centre;
  };

  // Nothing when no ray hits.
  static std::optional<Result> Cast(const glm::vec3& origin, const glm::vec3& direction,
                                    const glm::vec3& side, float offset);
  // The nearest of three candidate hits under the tie rule (ray 1, ray 2, centre); nullopt when
  // none hit.
  static std::optional<engine::RaycastHit> Nearest(const std::optional<engine::RaycastHit>& ray1,
                                                   const std::optional<engine::RaycastHit>& ray2,
                                                   const std::optional<engine::RaycastHit>& centre);
  // The band model a hit belongs to: the RingAni on the hit object or above it.
  static RingAni* BandOf(const engine::RaycastHit& hit);
};
