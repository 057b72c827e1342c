#pragma once
// The pointer went down on this draggable object: a drag may follow (it may drop the threshold).
namespace engine {

class PointerEventData;

class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
