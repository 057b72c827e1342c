#pragma once
// A selectable that calls its listeners when clicked (down and up on it) while it is active
// and takes input.
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  UiEvent<> onClick;

  void OnPointerClick(PointerEventData& eventData) override;
  // As a click would, for code and tests.
  void Press();
};

}  // namespace engine
