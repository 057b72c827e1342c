/*
 * Keeps whole-number padding for four sides, sums it per axis for layout arithmetic, compares by
 * value and exposes the sides to a FieldVisitor under fixed names.
 */
#pragma once
#include "engine/core/Reflect.h"

namespace engine {

// Padding inside a rectangle, in local units.
struct RectOffset {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;

  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
  void Reflect(FieldVisitor& v) {
    Visit(v, "left", left);
    Visit(v, "right", right);
    Visit(v, "top", top);
    Visit(v, "bottom", bottom);
  }
  bool operator==(const RectOffset&) const = default;
};

}  // namespace engine
