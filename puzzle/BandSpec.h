#pragma once
// A band written compactly in a level template: its two post spots and its height. The level
// loader turns it into the band model ("RingModel") before the level is set up.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

class BandSpec : public engine::Component {
 public:
  // Tube and loop sizes of every band model.
  static constexpr float kTubeRadius = 0.05f;
  static constexpr float kLoopRadius = 0.2f;
  // The band's object sits this far above the post spots, so its posts stand on them.
  static constexpr float kPostDrop = 0.1f;

  // Post spots in the space of the band's parent (the layer); y is the plate's top.
  glm::vec3 end{-1.0f, 0.0f, 0.0f};
  glm::vec3 head{1.0f, 0.0f, 0.0f};
  // The model's height above the post spots; higher layers lie higher.
  float height = 0.1f;
  // Stretch travel of a side at full blend weight (100); 0 or less: 100 x the scene's ringMaxLength.
  float stretchLength = 0.0f;

  void Reflect(engine::FieldVisitor& v) override;

  // Builds the model below this band unless it already has one. The post spots stay where they
  // are written: the loop is sized so that the placement rays put the posts on them.
  void Expand();
  // The tube-loop post distance that puts the posts `spotDistance` apart.
  static float LoopPostDistance(float spotDistance, float pedestalOffset);
};
