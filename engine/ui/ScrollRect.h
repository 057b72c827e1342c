#pragma once
// A scroll view: the content rectangle moves inside the viewport as the pointer drags it, keeps
// gliding after a release (inertia) and is held inside the viewport's bounds, at once (Clamped)
// or springing back (Elastic). The normalised position is 0..1 on each axis: (0, 0) shows the
// content's bottom-left, (0, 1) its top. With Clamped, setting it clamps it to 0..1.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

  Ref<RectTransform> content;
  // The visible window; this object's rectangle when not set.
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;  // the share of speed kept after one second
  glm::vec2 velocity{0.0f};
  UiEvent<glm::vec2> onValueChanged;

  glm::vec2 normalizedPosition() const;
  void SetNormalizedPosition(glm::vec2 v);
  float horizontalNormalizedPosition() const { return NormalizedOnAxis(0); }
  float verticalNormalizedPosition() const { return NormalizedOnAxis(1); }
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedOnAxis(v, 0); }
  void SetVerticalNormalizedPosition(float v) { SetNormalizedOnAxis(v, 1); }
  void StopMovement() { velocity = glm::vec2(0.0f); }
  bool dragging() const { return dragging_; }
  RectTransform* viewRect() const;

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;

  void Reflect(FieldVisitor& v) override;

 protected:
  void OnDisable() override;
  // Inertia, elasticity and clamping, on unscaled time.
  void LateUpdate() override;

 private:
  struct Bounds2 {
    glm::vec2 min{0.0f}, max{0.0f};
    glm::vec2 size() const { return max - min; }
    bool operator==(const Bounds2&) const = default;
  };
  float NormalizedOnAxis(int axis) const;
  void SetNormalizedOnAxis(float value, int axis);
  // The content's and the viewport's bounds in the viewport's local units; a content smaller
  // than the viewport counts as the viewport's size, placed by the content's pivot.
  void UpdateBounds() const;
  glm::vec2 CalculateOffset(glm::vec2 delta) const;
  void SetContentAnchoredPosition(glm::vec2 position);
  void RememberState();

  mutable Bounds2 viewBounds_;
  mutable Bounds2 contentBounds_;
  Bounds2 prevViewBounds_;
  Bounds2 prevContentBounds_;
  glm::vec2 prevPosition_{0.0f};
  bool hasPrev_ = false;
  bool dragging_ = false;
  glm::vec2 pointerStartLocal_{0.0f};
  glm::vec2 contentStartPosition_{0.0f};
};

}  // namespace engine
