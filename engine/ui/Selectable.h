#pragma once
// Base of the controls the player works: whether it takes input (its own flag and the canvas
// groups above it) and the tint of its target graphic for the normal, pressed and disabled
// states.
#include "engine/core/Component.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine {

class Graphic;

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  enum class Transition { None = 0, ColorTint = 1 };
  enum class SelectionState { Normal = 0, Pressed = 1, Disabled = 2 };

  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  // The graphic the tint goes to; the graphic on the same object when not set.
  Ref<Graphic> targetGraphic;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool on);
  // The flag, and no canvas group above switching input off.
  bool IsInteractable() const;
  SelectionState currentSelectionState() const;
  bool isPointerDown() const { return pointerDown_; }

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  // Brings the tint in line with the state (canvas groups change without telling).
  virtual void RefreshState(bool instant = false);

  void Reflect(FieldVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool interactable_ = true;
  bool pointerDown_ = false;
  bool hasShown_ = false;
  SelectionState shown_ = SelectionState::Normal;
};

}  // namespace engine
