#pragma once
// The pointer that went down on this object went up, wherever it is now.
namespace engine {

class PointerEventData;

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace engine
