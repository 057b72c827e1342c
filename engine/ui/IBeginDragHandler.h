#pragma once
// A drag that started on this object begins (the pointer moved past the drag threshold).
namespace engine {

class PointerEventData;

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
