#pragma once
// The type tag stored beside every value. The numbers are on disk: never renumber, only add.
namespace engine {

enum class ValueType : int {
  Bool = 1,
  Int = 2,
  Float = 3,
  Double = 4,
  String = 5,
  DateTime = 6,
  Json = 7,
};

const char* ValueTypeName(int tag);

}  // namespace engine
