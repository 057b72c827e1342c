/*
 * Derives one state from the interactable flag, the canvas groups above and a held pointer, and
 * fades the target graphic to that state's colour. Setters and pointer handlers change a flag and
 * then call RefreshState, which compares the new state with the last one shown.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::SetInteractable(bool on) {
  if (interactable_ == on) return;
  interactable_ = on;
  RefreshState();
}

bool Selectable::IsInteractable() const {
  return interactable_ && CanvasGroup::InteractableAt(gameObject());
}

Selectable::SelectionState Selectable::currentSelectionState() const {
  // Disabled wins over a held pointer. A press on a disabled control is still recorded, and shows
  // as Pressed if the control becomes interactable while held.
  if (!IsInteractable()) return SelectionState::Disabled;
  return pointerDown_ ? SelectionState::Pressed : SelectionState::Normal;
}

void Selectable::OnPointerDown(PointerEventData&) {
  pointerDown_ = true;
  RefreshState();
}

void Selectable::OnPointerUp(PointerEventData&) {
  pointerDown_ = false;
  RefreshState();
}

void Selectable::RefreshState(bool instant) {
  const SelectionState state = currentSelectionState();
  // An unchanged state returns here, so repeated calls do not restart a running fade; instant gets
  // past to force the colour.
  if (hasShown_ && state == shown_ && !instant) return;
  hasShown_ = true;
  shown_ = state;
  // Graphics added after the selectable are found on the first use.
  if (!targetGraphic) targetGraphic.reset(GetComponent<Graphic>());
  Graphic* target = targetGraphic.get();
  if (transition != Transition::ColorTint || !target) return;
  glm::vec4 tint = state == SelectionState::Disabled  ? colors.disabledColor
                   : state == SelectionState::Pressed ? colors.pressedColor
                                                      : colors.normalColor;
  target->CrossFadeColor(tint * colors.colorMultiplier, instant ? 0.0f : colors.fadeDuration);
}

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic.reset(GetComponent<Graphic>());
}

void Selectable::OnEnable() {
  RefreshState(true);
}

void Selectable::OnDisable() {
  pointerDown_ = false;
  // Forgets the shown state, so the next refresh applies its colour even if the state is the same
  // as before.
  hasShown_ = false;
  if (Graphic* target = targetGraphic.get(); target && transition == Transition::ColorTint)
    target->CrossFadeColor(colors.normalColor * colors.colorMultiplier, 0.0f);
}

void Selectable::Reflect(FieldVisitor& v) {
  Visit(v, "interactable", interactable_);
  Visit(v, "transition", transition);
  Visit(v, "colors", colors);
  Visit(v, "targetGraphic", targetGraphic);
}

}  // namespace engine
