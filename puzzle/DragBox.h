#pragma once
// A drag handle at one inner end of a band. While its side is pinned, dragging it outward
// along the band shrinks the stretch; back at rest the band lets go of its blockers.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "frame/IPoolInit.h"

namespace engine {
class GameObject;
}
class RingAni;

class DragBox : public engine::Component,
                public engine::IPointerDownHandler,
                public engine::IDragHandler,
                public engine::IPointerUpHandler,
                public IPoolInit {
 public:
  // Pointer positions this close to the handle move nothing.
  static constexpr float kDeadZone = 0.05f;
  // |cos| of the angle to the band's axis above which a move counts (60 degrees).
  static constexpr float kAxisCos = 0.5f;

  bool isHead = false;
  bool isDrag = false;
  glm::vec3 oldPosition{0.0f};
  glm::vec3 oldDragPos{0.0f};
  engine::Ref<RingAni> ring;
  engine::Ref<engine::GameObject> dragFinger;

  void Reflect(engine::FieldVisitor& v) override { engine::Visit(v, "isHead", isHead); }

  // The handle reacts to the pointer only while its side can be dragged; its collider is on
  // only then, so it never takes a tap meant for the post beside it.
  void SetDrag(bool on);
  // Handed out again: not draggable, no guide, no band until placed.
  void InitToPool() override {
    SetDrag(false);
    dragFinger.reset();
    ring.reset();
  }

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  RingAni* Band();
  // The world point under the pointer at the handle's screen depth.
  glm::vec3 WorldUnder(const glm::vec2& screen) const;
};
