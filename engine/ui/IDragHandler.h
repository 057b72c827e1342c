#pragma once
// The pointer that went down on this object is being dragged.
namespace engine {

class PointerEventData;

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
