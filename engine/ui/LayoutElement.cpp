/*
 * Folds the layout overrides into one hash and offers the same fields by name to a visitor, so a
 * new setting belongs in both.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/LayoutHash.h"

namespace engine {

std::size_t LayoutElement::LayoutHash() const {
  std::size_t h = 0;
  // Mixing depends on order, so that one value moved from width to height still changes the hash.
  layouthash::Mix(h, ignoreLayout);
  for (float f :
       {minWidth_, preferredWidth_, flexibleWidth_, minHeight_, preferredHeight_, flexibleHeight_})
    layouthash::Mix(h, f);
  layouthash::Mix(h, layoutPriority_);
  return h;
}

void LayoutElement::Reflect(FieldVisitor& v) {
  Visit(v, "ignoreLayout", ignoreLayout);
  Visit(v, "minWidth", minWidth_);
  Visit(v, "minHeight", minHeight_);
  Visit(v, "preferredWidth", preferredWidth_);
  Visit(v, "preferredHeight", preferredHeight_);
  Visit(v, "flexibleWidth", flexibleWidth_);
  Visit(v, "flexibleHeight", flexibleHeight_);
  Visit(v, "layoutPriority", layoutPriority_);
}

}  // namespace engine
