#pragma once
// The rectangle of a UI object inside its parent's rectangle: anchors, pivot, size and offsets.
// It drives the object's Transform: local x and y follow from the anchored position and the
// parent's rectangle, while z, rotation and scale stay the transform's own. Moving the
// transform directly (a tween, SetPosition, a reparent keeping the world placement) moves the
// anchored position with it; resizing a parent keeps the children's anchored positions.
// Without a parent rectangle (a root canvas, an object under a plain transform) the anchored
// position is the local position. When a change of its own or of a parent resizes the
// rectangle, the active IRectTransformDimensionsChangeHandler components on the object hear
// of it.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform : public Component {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

  glm::vec2 anchorMin() const { return anchorMin_; }
  glm::vec2 anchorMax() const { return anchorMax_; }
  glm::vec2 pivot() const { return pivot_; }
  glm::vec2 sizeDelta() const { return sizeDelta_; }
  glm::vec2 anchoredPosition() const;
  glm::vec3 anchoredPosition3D() const;
  glm::vec2 offsetMin() const;
  glm::vec2 offsetMax() const;
  void SetAnchorMin(glm::vec2 v);
  void SetAnchorMax(glm::vec2 v);
  void SetPivot(glm::vec2 v);
  void SetSizeDelta(glm::vec2 v);
  void SetAnchoredPosition(glm::vec2 v);
  void SetAnchoredPosition3D(glm::vec3 v);
  void SetOffsetMin(glm::vec2 v);
  void SetOffsetMax(glm::vec2 v);

  // The rectangle in local units, around the pivot.
  Rect rect() const;
  // Bottom-left, top-left, top-right, bottom-right.
  void GetLocalCorners(glm::vec3 corners[4]) const;
  void GetWorldCorners(glm::vec3 corners[4]) const;
  // Makes the rectangle `size` long on the axis, whatever the anchors stretch over.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors the axis to one edge of the parent: `inset` from that edge, `size` long.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // The parent's rectangle transform, if the parent is a UI object.
  RectTransform* parentRect() const;
  // Brings the transform in line with the rectangle after a change the rectangle could not see
  // (a reparent, a clone, a document read). Cheap when nothing changed.
  void Sync() const;

  void Reflect(FieldVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  glm::vec2 ParentSize() const;
  glm::vec2 ReferencePoint() const;
  // Writes the local position from the anchored position and re-places the children.
  void Place() const;
  void PlaceChildren() const;
  void Changed();
  // Tells the handlers when the size differs from the last one seen.
  void CheckResized() const;

  glm::vec2 anchorMin_{0.5f};
  glm::vec2 anchorMax_{0.5f};
  glm::vec2 pivot_{0.5f};
  glm::vec2 sizeDelta_{100.0f};
  mutable glm::vec2 anchoredPosition_{0.0f};
  // What the last placement wrote, to tell our own writes from direct moves of the transform.
  mutable bool synced_ = false;
  mutable const Transform* lastParent_ = nullptr;
  mutable glm::vec2 lastLocal_{0.0f};
  mutable glm::vec2 lastReference_{0.0f};
  mutable glm::vec2 lastSize_{0.0f};
  mutable bool sizeKnown_ = false;
};

}  // namespace engine
