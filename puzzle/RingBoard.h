#pragma once
// A board plate bands stand on; takes a random colour of the level and breaks when its last band
// has left.
#include <memory>
#include <vector>

#include "engine/arch/Unregister.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "frame/RemoveRingEvent.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine
class LevelMessage;
class Ring;

class RingBoard : public engine::Component {
 public:
  std::vector<Ring*> rings;
  engine::Ref<LevelMessage> levelMessage;
  engine::Ref<engine::MeshRenderer> meshRenderer;
  std::vector<std::shared_ptr<engine::Material>> materials;

  // Once per band, whichever of its ends found the plate first.
  void AddRing(Ring* ring);
  void SetColorRdm();
  void RemoveRing(const RemoveRingEvent& e);

 protected:
  void Start() override;
};
