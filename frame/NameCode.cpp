#include "frame/NameCode.h"

#include <array>
#include <cassert>

// The trios hold pointers rather than copies so that an index always lands on the very constant
// the table names. at() backs the assert up in builds without it: a bad index throws instead of
// reading past the end.

const std::string& NameCode::FuncBtnDescribe(int index) {
  static const std::array<const std::string*, 3> texts = {
      &Text_FuncBtn_SlotDescribe, &Text_FuncBtn_PliersDescribe, &Text_FuncBtn_ClearSlotDescribe};
  assert(index >= 0 && index < 3 && "NameCode::FuncBtnDescribe: index out of range 0..2");
  return *texts.at(static_cast<std::size_t>(index));
}

const std::string& NameCode::GuideText(int index) {
  static const std::array<const std::string*, 3> texts = {&Text_Guide1, &Text_Guide2, &Text_Guide3};
  assert(index >= 0 && index < 3 && "NameCode::GuideText: index out of range 0..2");
  return *texts.at(static_cast<std::size_t>(index));
}
