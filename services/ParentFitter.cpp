/*
 * Sets the local scale to the parent's size divided by its own, axis by axis.
 */
#include "services/ParentFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

void ParentFitter::Fit() {
  engine::RectTransform* own = GetComponent<engine::RectTransform>();
  engine::RectTransform* parent = own ? own->parentRect() : nullptr;
  if (!parent) return;
  const glm::vec2 size = own->rect().size();
  // A zero side would divide by zero below.
  if (size.x == 0.0f || size.y == 0.0f) return;
  const glm::vec2 parentSize = parent->rect().size();
  const glm::vec3 scale(parentSize.x / size.x, parentSize.y / size.y, 1.0f);
  engine::Transform& t = transform();
  const glm::vec3 d = scale - t.localScale();
  // A 200 x 100 rectangle in a 400 x 300 parent gets (2, 3, 1); differences below about 0.00001
  // are not written.
  if (glm::dot(d, d) >= 1e-10f) t.SetLocalScale(scale);
}
