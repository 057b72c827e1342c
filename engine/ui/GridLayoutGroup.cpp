/*
 * Arranges children in a grid of equal cells. The input passes report the width and then the
 * height needed; with no fixed count the height depends on the width the object has by then, so
 * the horizontal layout must be applied before it is calculated. SetCellsAlongAxis then sets
 * anchors and sizes for axis 0, and for axis 1 works out the columns and rows and places the
 * children on both axes.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/LayoutHash.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// Rounds up for n of zero or more: 7 children in rows of 3 give (7 + 2) / 3 = 3. A divisor of zero
// or less gives 0 instead of a division by zero.
int CeilDiv(int n, int d) {
  return d <= 0 ? 0 : (n + d - 1) / d;
}
}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  const int n = static_cast<int>(rectChildren_.size());
  int minColumns, preferredColumns;
  if (constraint == Constraint::FixedColumnCount) {
    minColumns = preferredColumns = constraintCount;
  } else if (constraint == Constraint::FixedRowCount) {
    minColumns = preferredColumns = CeilDiv(n, constraintCount);
  } else {
    // With no fixed count the preferred shape is close to a square: 10 children give ceil(3.16) =
    // 4 columns, while a single column is the minimum.
    minColumns = 1;
    preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
  }
  const float pad = static_cast<float>(padding.horizontal());
  // The product counts a gap after every column, so one spacing is taken off again: 3 columns of
  // 100 with spacing 10 and padding 20 need 20 + 330 - 10 = 340.
  SetLayoutInputForAxis(
      pad + (cellSize.x + spacing.x) * static_cast<float>(minColumns) - spacing.x,
      pad + (cellSize.x + spacing.x) * static_cast<float>(preferredColumns) - spacing.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  const int n = static_cast<int>(rectChildren_.size());
  int minRows;
  if (constraint == Constraint::FixedColumnCount) {
    minRows = CeilDiv(n, constraintCount);
  } else if (constraint == Constraint::FixedRowCount) {
    minRows = constraintCount;
  } else {
    RectTransform* self = rectTransform();
    float width = self ? self->rect().width : 0.0f;
    // One spacing is added because the last column needs no gap after it: width 320 without
    // padding, cells of 100 and spacing 10 give floor(330.001 / 110) = 3. The small extra keeps an
    // exact fit from losing a column to rounding.
    int columns = std::max(
        1, static_cast<int>(
               std::floor((width - static_cast<float>(padding.horizontal()) + spacing.x + 0.001f) /
                          (cellSize.x + spacing.x))));
    minRows = CeilDiv(n, columns);
  }
  float space = static_cast<float>(padding.vertical()) +
                (cellSize.y + spacing.y) * static_cast<float>(minRows) - spacing.y;
  SetLayoutInputForAxis(space, space, -1.0f, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
  RectTransform* self = rectTransform();
  if (!self) return;
  if (axis == 0) {
    // Sizes first; positions need both axes and come with the vertical pass.
    for (RectTransform* child : rectChildren_) {
      // With both anchors on one point the child does not stretch with its parent, and the size
      // delta is its whole size.
      child->SetAnchorMin({0.0f, 1.0f});
      child->SetAnchorMax({0.0f, 1.0f});
      child->SetSizeDelta(cellSize);
    }
    return;
  }
  const int n = static_cast<int>(rectChildren_.size());
  const glm::vec2 size = self->rect().size();
  int countX = 1, countY = 1;
  if (constraint == Constraint::FixedColumnCount) {
    countX = constraintCount;
    if (n > countX) countY = CeilDiv(n, countX);
  } else if (constraint == Constraint::FixedRowCount) {
    countY = constraintCount;
    if (n > countY) countX = CeilDiv(n, countY);
  } else {
    auto fit = [](float room, float cell, float gap) {
      if (cell + gap <= 0.0f) return INT_MAX;
      return std::max(1, static_cast<int>(std::floor((room + gap + 0.001f) / (cell + gap))));
    };
    countX = fit(size.x - static_cast<float>(padding.horizontal()), cellSize.x, spacing.x);
    countY = fit(size.y - static_cast<float>(padding.vertical()), cellSize.y, spacing.y);
  }
  // Odd corner values count the columns from the far end, and values from 2 up do so for the rows;
  // 3 mirrors both.
  const int cornerX = static_cast<int>(startCorner) % 2;
  const int cornerY = static_cast<int>(startCorner) / 2;
  int perMainAxis, actualX, actualY;
  if (startAxis == Axis::Horizontal) {
    perMainAxis = countX;
    // The used grid is cut down to the children present, so that the start offset aligns only
    // occupied columns and rows: 5 children with room for 4 by 4 use 4 columns and 2 rows.
    actualX = std::clamp(countX, 1, std::max(n, 1));
    actualY = std::clamp(countY, 1, std::max(CeilDiv(n, perMainAxis), 1));
  } else {
    perMainAxis = countY;
    actualY = std::clamp(countY, 1, std::max(n, 1));
    actualX = std::clamp(countX, 1, std::max(CeilDiv(n, perMainAxis), 1));
  }
  glm::vec2 required{
      static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
      static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y};
  glm::vec2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
  for (int i = 0; i < n; ++i) {
    int x, y;
    if (startAxis == Axis::Horizontal) {
      // With 4 per row, child 5 lands at x = 5 % 4 = 1 and y = 5 / 4 = 1.
      x = i % perMainAxis;
      y = i / perMainAxis;
    } else {
      x = i / perMainAxis;
      y = i % perMainAxis;
    }
    // Mirrored within the used grid, after wrapping: in 4 columns x = 0 becomes 3, so a partly
    // filled last row gathers at the far side.
    if (cornerX == 1) x = actualX - 1 - x;
    if (cornerY == 1) y = actualY - 1 - y;
    SetChildAlongAxis(*rectChildren_[i], 0,
                      start.x + (cellSize.x + spacing.x) * static_cast<float>(x), cellSize.x);
    SetChildAlongAxis(*rectChildren_[i], 1,
                      start.y + (cellSize.y + spacing.y) * static_cast<float>(y), cellSize.y);
  }
}

// A new grid setting that moves or resizes cells has to be mixed in here as well, or changing it
// alone leaves this hash as it was.
void GridLayoutGroup::HashSettings(std::size_t& h) const {
  layouthash::Mix(h, static_cast<int>(startCorner));
  layouthash::Mix(h, static_cast<int>(startAxis));
  layouthash::Mix(h, cellSize);
  layouthash::Mix(h, spacing);
  layouthash::Mix(h, static_cast<int>(constraint));
  layouthash::Mix(h, constraintCount);
}

void GridLayoutGroup::Reflect(FieldVisitor& v) {
  LayoutGroup::Reflect(v);
  Visit(v, "startCorner", startCorner);
  Visit(v, "startAxis", startAxis);
  Visit(v, "cellSize", cellSize);
  Visit(v, "spacing", spacing);
  Visit(v, "constraint", constraint);
  Visit(v, "constraintCount", constraintCount);
}

}  // namespace engine
