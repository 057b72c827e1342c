#pragma once
// Children in one row or one column: spacing between them, and per axis whether the group sets
// their sizes (from their layout sizes) and whether they share out the spare room.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0.0f;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  bool childControlWidth = true;
  bool childControlHeight = true;
  // Lays the children out last to first (a vertical group then stacks them bottom to top).
  bool reverseArrangement = false;

  void Reflect(FieldVisitor& v) override;

 protected:
  // The sizes this group asks for on one axis; isVertical says which way the children run.
  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);
  void HashSettings(std::size_t& h) const override;

 private:
  void GetChildSizes(const RectTransform& child, int axis, bool controlSize, bool forceExpand,
                     float& min, float& preferred, float& flexible) const;
};

}  // namespace engine
